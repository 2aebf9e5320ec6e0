#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "platform/win/WindowsPath.h"

using namespace corvelle_test;

namespace {

namespace fs = std::filesystem;

// A path as written and the path of this machine that it resolves to.
struct Case {
  std::string path;
  fs::path expected;
};

// A prefix with drive C and one UNC share, and a few folders in each; table
// stores beside drive C and beside the prefix, which no Windows path reaches.
class WindowsPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix = top / "prefix";
    for (const fs::path& folder : {prefix / "evil", top / "outside"}) {
      fs::create_directories(folder);
      std::ofstream(folder / "tables.sqlite") << "store";
    }
    fs::create_directories(prefix / "drive_c/Medisoft/Data/Tutor");
    fs::create_directories(prefix / "drive_c/Medisoft/Data/TUTOR");
    fs::create_directories(prefix / "dosdevices/unc/Server/Share/Practices");
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
    setenv("WINEPREFIX", prefix.c_str(), 1);
  }
  void TearDown() override { unsetenv("WINEPREFIX"); }
  ScratchFolder scratch;
  const fs::path& top = scratch.path();
  fs::path prefix;
};

TEST_F(WindowsPathTest, WindowsPathsGoThroughThePrefix) {
  const fs::path c = prefix / "dosdevices/c:";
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

// ".." is read in the text before anything is looked up, and climbs no higher
// than the drive's root, the share, or "/" for paths of this machine; the
// links of the drive letters never take a path out of its drive.
TEST_F(WindowsPathTest, DotNamesStayInsideTheDriveOrShare) {
  const fs::path c = prefix / "dosdevices/c:";
  const fs::path share = prefix / "dosdevices/unc/Server/Share";
  const fs::path hosts = prefix / "dosdevices/unc";
  for (const Case& item : {
           Case{"C:\\..\\evil\\", c / "evil"},
           Case{"C:\\..\\..\\..\\outside\\", c / "outside"},
           Case{"c:/../../outside", c / "outside"},
           Case{"C:..\\evil", c / "evil"},
           Case{"C:\\Medisoft\\..\\..\\medisoft\\.\\data\\Tutor\\..", c / "Medisoft/Data"},
           Case{"C:\\.\\..\\.", c},
           Case{"\\\\server\\share\\..\\..\\..\\evil", share / "evil"},
           Case{"\\\\server\\share\\practices\\..\\Practices\\.", share / "Practices"},
           Case{"\\\\..\\..\\..\\evil", hosts / "evil"},
           Case{"\\\\server\\..\\..\\evil", hosts / "evil"},
           Case{"\\..\\..\\..", "/"},
           Case{"/../" + (prefix / "drive_c/../evil").string(), prefix / "evil"},
       }) {
    const fs::path resolved = win::ResolvePath(item.path);
    EXPECT_EQ(resolved, item.expected) << item.path;
    if (item.path[1] == ':') {
      EXPECT_FALSE(fs::exists(resolved / "tables.sqlite")) << item.path;
    }
  }
  fs::path before = fs::current_path();
  fs::current_path(prefix / "drive_c/Medisoft");
  EXPECT_EQ(win::ResolvePath("..\\..\\..\\outside"), top / "outside");
  std::string climb;
  for (int i = 0; i < 32; ++i) climb += "..\\";
  EXPECT_EQ(win::ResolvePath(climb + "tmp"), "/tmp");
  fs::current_path(before);
}

TEST_F(WindowsPathTest, HostAndRelativePathsUseTheSameCaseRule) {
  std::string upper = prefix.string() + "/DRIVE_C/MEDISOFT/DATA/";
  EXPECT_EQ(win::ResolvePath(upper), prefix / "drive_c/Medisoft/Data");
  fs::path before = fs::current_path();
  fs::current_path(prefix / "drive_c");
  EXPECT_EQ(win::ResolvePath("medisoft\\DATA"), prefix / "drive_c/Medisoft/Data");
  fs::current_path(before);
}

}  // namespace
