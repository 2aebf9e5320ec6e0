// The one write that reading the root data path makes: the key "Software",
// added when the hive lacks it, with nothing else of the hive or of its file
// changed.
#include <unistd.h>

#include <algorithm>

#include "TempPrefix.h"
#include "common/Quorvant.h"
#include "platform/win/RegistryHive.h"

using namespace corvelle_test;

namespace {

using SoftwareKey = TempPrefix;

// Holds a time line and a hex value that runs on over two lines, so more than plain values must
// survive the added section.
const std::string kNoSoftware = std::string(kHiveHeader) +
                                "\n[Control Panel\\\\Desktop] 1700000000\n#time=1d9\n"
                                "\"Wallpaper\"=\"\"\n\"Odd\"=hex:01,\\\n  02\n";

// now is kept followed by a section [Software] and nothing else, its lines
// ended by lineEnd alone.
void ExpectSoftwareAfter(const std::string& kept, const std::string& now,
                         const std::string& lineEnd = "\n") {
  // Must hold before the next line, since substr throws when now is shorter than kept.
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
  // A mode that a newly made file would seldom get, so the check below shows that the rewritten
  // hive takes it over from the old one.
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

TEST_F(SoftwareKey, TheNewSectionEndsItsLinesAsTheHiveDoes) {
  // No line end closes this text, so each case can add its own: a whole one, none, or a lone CR.
  // The new section needs a finished line before it, so the missing part is completed first, as
  // kept shows.
  const std::string crLf =
      "WINE REGISTRY Version 2\r\n\r\n[Control Panel\\\\Desktop] 1\r\n\"W\"=\"\"";
  const struct {
    std::string hive, kept, lineEnd;
  } cases[] = {
      {crLf + "\r\n", crLf + "\r\n", "\r\n"},
      {crLf, crLf + "\r\n", "\r\n"},  // a last line cut off before its end
      {crLf + "\r", crLf + "\r\n", "\r\n"},
      {"WINE REGISTRY Version 2\n[A] 1", "WINE REGISTRY Version 2\n[A] 1\n", "\n"},
  };
  for (const auto& [hive, kept, lineEnd] : cases) {
    WriteHive(hive);
    GetRootDataPath();
    ExpectSoftwareAfter(kept, HiveText(), lineEnd);
  }
}

TEST_F(SoftwareKey, AHiveThatIsALinkStaysOneAndItsTargetGainsTheKey) {
  const auto elsewhere = prefix_ / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  WriteFile(elsewhere / "real.reg", kNoSoftware);
  std::filesystem::create_symlink("elsewhere/real.reg", Hive());
  EXPECT_EQ(GetRootDataPath(), "");
  // A rename onto the link's own name would replace the link by a plain file; the new text has to
  // land in the target.
  EXPECT_TRUE(std::filesystem::is_symlink(Hive()));
  ExpectSoftwareAfter(kNoSoftware, FileBytes(elsewhere / "real.reg"));
  EXPECT_EQ(FilesIn(elsewhere), 1u);
  // The link and the folder elsewhere.
  EXPECT_EQ(FilesIn(prefix_), 2u);
}

TEST_F(SoftwareKey, TheSuperuserKeepsTheHivesOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  WriteHive(kNoSoftware);
  ASSERT_EQ(chown(Hive().c_str(), 4321, 4322), 0);
  chmod(Hive().c_str(), 0666);  // which lets the superuser write it, as anyone
  GetRootDataPath();
  ExpectSoftwareAfter(kNoSoftware, HiveText());
  struct stat info {};
  stat(Hive().c_str(), &info);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
  EXPECT_EQ(info.st_mode & 07777, 0666u);
}

TEST_F(SoftwareKey, NoKeyIsAddedInAReadOnlyFolderOrToAHiveWithASkippedLine) {
  WriteHive(kNoSoftware);
  // The hive itself may still be written, but no temporary file can be made beside it.
  chmod(prefix_.c_str(), 0555);  // the superuser included
  EXPECT_EQ(GetRootDataPath(), "");
  EXPECT_EQ(HiveText(), kNoSoftware);
  // Lets files be made again, so that from here on only the skipped line can hold the write back.
  chmod(prefix_.c_str(), 0700);
  const std::string skipped = kNoSoftware + "\"cut\"=\"off\n";
  WriteHive(skipped);
  EXPECT_EQ(GetRootDataPath(), "");
  EXPECT_EQ(HiveText(), skipped);
  EXPECT_EQ(FilesIn(prefix_), 1u);
}

TEST_F(SoftwareKey, AChangeThatAnotherProgramMadeBeforeTheRenameIsKept) {
  WriteHive(kNoSoftware);
  const std::string changed =
      kNoSoftware + "\n[Software\\\\Medisoft] 2\n\"Root Data Path\"=\"c:\\\\x\"\n";
  {
    // The rewrite is given the text as it was read; the file then changes behind it, so Commit
    // must find the difference and leave the other program's values alone. The block ends the
    // rewrite before the folder is counted, so a temporary file that stayed would show.
    win::HiveRewrite rewrite(Hive(), kNoSoftware, u"Software");
    WriteHive(changed);
    EXPECT_EQ(rewrite.Commit(), win::HiveWrite::Changed);
  }
  EXPECT_EQ(HiveText(), changed);
  EXPECT_EQ(FilesIn(prefix_), 1u);
  // With the text that the file now holds the rewrite goes through, and it only adds behind what
  // is there.
  win::HiveRewrite rewrite(Hive(), changed, u"Software\\Other");
  EXPECT_EQ(rewrite.Commit(), win::HiveWrite::Written);
  EXPECT_EQ(HiveText().substr(0, changed.size()), changed);
}

}  // namespace
