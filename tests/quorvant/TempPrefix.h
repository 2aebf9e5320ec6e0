// A Windows prefix of its own for each test, named by WINEPREFIX and removed
// with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline constexpr char kHiveHeader[] =
    "WINE REGISTRY Version 2\n;; All keys relative to "
    "\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n";

class TempPrefix : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvelle-prefix-XXXXXX").string();
    prefix_ = mkdtemp(pattern.data());
    setenv("WINEPREFIX", prefix_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("WINEPREFIX");
    chmod(prefix_.c_str(), 0700);  // for tests that made it read-only
    std::filesystem::remove_all(prefix_);
  }
  std::filesystem::path Hive() const { return prefix_ / "user.reg"; }
  static void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteHive(const std::string& text) const { WriteFile(Hive(), text); }
  std::string HiveText() const { return ReadFile(Hive()); }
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

  std::filesystem::path prefix_;
};
