/*
 * Checks how win::ResolvePath maps drive, UNC, host and relative paths to folders on disk. The
 * fixture builds a small prefix and names it in WINEPREFIX, because the result depends on which
 * folders exist: names match without regard to case, an exact match wins, and missing parts stay
 * as written.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/win/WindowsPath.h"

namespace {

namespace fs = std::filesystem;

// A prefix with drive C and one UNC share, and a few folders in each.
class WindowsPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corvelle-prefix-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Resolves links in the temporary folder's own path, so that paths built from the current
    // directory compare equal.
    prefix = fs::canonical(pattern);
    // Tutor and TUTOR differ in case alone, which the exact-name cases need; the file system must
    // keep them apart.
    fs::create_directories(prefix / "drive_c/Medisoft/Data/Tutor");
    fs::create_directories(prefix / "drive_c/Medisoft/Data/TUTOR");
    fs::create_directories(prefix / "dosdevices/unc/Server/Share/Practices");
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
    setenv("WINEPREFIX", prefix.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("WINEPREFIX");
    fs::remove_all(prefix);
  }
  fs::path prefix;
};

TEST_F(WindowsPathTest, WindowsPathsGoThroughThePrefix) {
  // Paths are compared as text, so the expected ones keep the c: link instead of drive_c.
  const fs::path c = prefix / "dosdevices/c:";
  struct Case {
    std::string path;
    fs::path expected;
  };
  for (const Case& item : {
           Case{"C:\\Medisoft\\Data", c / "Medisoft/Data"},
           Case{"c:/MEDISOFT/data/", c / "Medisoft/Data"},
           Case{"C:\\Medisoft/Data\\Tutor", c / "Medisoft/Data/Tutor"},  // exact name first
           Case{"C:\\Medisoft\\Data\\TUTOR", c / "Medisoft/Data/TUTOR"},
           Case{"C:\\medisoft\\DATA", c / "Medisoft/Data"},
           Case{"C:\\MEDISOFT\\New\\Data", c / "Medisoft/New/Data"},  // missing: as written
           Case{"\\\\server\\share\\practices\\One",
                prefix / "dosdevices/unc/Server/Share/Practices/One"},
           Case{"//Server/Share/Practices", prefix / "dosdevices/unc/Server/Share/Practices"},
       }) {
    EXPECT_EQ(win::ResolvePath(item.path), item.expected) << item.path;
  }
  EXPECT_TRUE(fs::is_directory(win::ResolvePath("c:\\medisoft\\data")));
}

TEST_F(WindowsPathTest, HostAndRelativePathsUseTheSameCaseRule) {
  std::string upper = prefix.string() + "/DRIVE_C/MEDISOFT/DATA/";
  EXPECT_EQ(win::ResolvePath(upper), prefix / "drive_c/Medisoft/Data");
  fs::path before = fs::current_path();
  fs::current_path(prefix / "drive_c");
  EXPECT_EQ(win::ResolvePath("medisoft\\DATA"), prefix / "drive_c/Medisoft/Data");
  // The working directory belongs to the whole process and must be put back before TearDown
  // removes the prefix.
  fs::current_path(before);
}

}  // namespace
