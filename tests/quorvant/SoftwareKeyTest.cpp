// The one write that reading the root data path makes: the key "Software",
// added when the hive lacks it, with nothing else of the hive or of its file
// changed.
#include <unistd.h>

#include <algorithm>

#include "TempPrefix.h"
#include "common/Quorvant.h"
#include "platform/win/RegistryHive.h"

namespace {

using SoftwareKey = TempPrefix;

const std::string kNoSoftware = std::string(kHiveHeader) +
                                "\n[Control Panel\\\\Desktop] 1700000000\n#time=1d9\n"
                                "\"Wallpaper\"=\"\"\n\"Odd\"=hex:01,\\\n  02\n";

// now is kept followed by a section [Software] and nothing else, its lines
// ended by lineEnd alone.
void ExpectSoftwareAfter(const std::string& kept, const std::string& now,
                         const std::string& lineEnd = "\n") {
  ASSERT_EQ(now.substr(0, kept.size()), kept);
  const std::string added = now.substr(kept.size());
  EXPECT_TRUE(added.starts_with(lineEnd + "[Software] ")) << added;
  // three lines: the blank one, the section, its time
  const auto count = [&](char c) { return std::count(added.begin(), added.end(), c); };
  EXPECT_EQ(count('\n'), 3) << added;
  EXPECT_EQ(count('\r'), lineEnd == "\r\n" ? 3 : 0) << added;
  const auto parsed = win::RegistryHive::Parse(now);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(parsed->EveryLineRead());
  EXPECT_TRUE(parsed->KeyExists(u"Software"));
  EXPECT_FALSE(parsed->KeyExists(u"Software\\Medisoft"));
}

TEST_F(SoftwareKey, AHiveWithoutSoftwareGainsItWithNothingElseChanged) {
  WriteHive(kNoSoftware);
  chmod(Hive().c_str(), 0640);
  EXPECT_EQ(GetRootDataPath(), "");
  const std::string now = HiveText();
  ExpectSoftwareAfter(kNoSoftware, now);
  struct stat info {};
  stat(Hive().c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(FilesIn(prefix_), 1u);  // no temporary file left
  GetRootDataPath();
  EXPECT_EQ(HiveText(), now);  // made once only
}

TEST_F(SoftwareKey, NoKeyIsAddedToAHiveWithASkippedLine) {
  const std::string skipped = kNoSoftware + "\"cut\"=\"off\n";
  WriteHive(skipped);
  EXPECT_EQ(GetRootDataPath(), "");
  EXPECT_EQ(HiveText(), skipped);
  EXPECT_EQ(FilesIn(prefix_), 1u);
}

}  // namespace
