// A Windows prefix of its own for each test, named by WINEPREFIX and removed
// with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "ScratchFolder.h"

namespace corvelle_test {

inline constexpr char kHiveHeader[] =
    "WINE REGISTRY Version 2\n;; All keys relative to "
    "\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n";

class TempPrefix : public testing::Test {
 protected:
  void SetUp() override { setenv("WINEPREFIX", prefix_.c_str(), 1); }
  void TearDown() override { unsetenv("WINEPREFIX"); }
  std::filesystem::path Hive() const { return prefix_ / "user.reg"; }
  void WriteHive(const std::string& text) const { WriteFile(Hive(), text); }
  std::string HiveText() const { return FileBytes(Hive()); }
  // A hive with one value "Root Data Path" in Software\Medisoft.
  void WriteValue(const std::string& data) const {
    WriteHive(std::string(kHiveHeader) + "\n[Software\\\\Medisoft] 1700000000\n#time=1d9\n" +
              "\"Root Data Path\"=" + data + "\n");
  }
  // The names in the prefix folder: the hive alone when no write left a
  // temporary file behind.
  std::size_t FilesIn(const std::filesystem::path& folder) const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }

  ScratchFolder folder_{"corvelle-prefix"};
  const std::filesystem::path& prefix_ = folder_.path();
};

}  // namespace corvelle_test
