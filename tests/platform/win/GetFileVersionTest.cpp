/*
 * Reads version text out of prepared DLLs, a real library and executables, and checks that a file
 * without a readable version gives empty text. Tests that need changed contents write them to a
 * scratch file first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "VersionFixtures.h"
#include "common/Quorvant.h"

using namespace corvelle_test;

namespace {

struct Case {
  const char* fixture;
  const char* expected;
};

class GetFileVersionOnDll : public testing::TestWithParam<std::tuple<Case, const char*>> {};

// Combine runs each of the six fixtures for both machines, twelve tests in all, since 32-bit and
// 64-bit DLLs differ in their header layout.
TEST_P(GetFileVersionOnDll, ReadsOnlyTheLatin1EnglishTable) {
  const auto& [c, machine] = GetParam();
  EXPECT_EQ(GetFileVersion(Dll(c.fixture, machine)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GetFileVersionOnDll,
    testing::Combine(testing::Values(Case{"one_table", "1.2.3.4"}, Case{"unicode_only", ""},
                                     Case{"several", "3.1.4.1"}, Case{"empty_version", ""},
                                     Case{"not_numbers", "release 7 (beta)"},
                                     Case{"no_version", ""}),
                     testing::Values("x86_64", "i686")),
    [](const auto& info) {
      // Joins fixture and machine, as in one_table_x86_64, to keep the test names unique.
      return std::string(std::get<0>(info.param).fixture) + "_" + std::get<1>(info.param);
    });

TEST(GetFileVersion, StopsAtANulInsideTheValue) {
  for (const char* machine : {"x86_64", "i686"}) {
    auto bytes = ReadBytes(Dll("nul_inside", machine));
    const std::size_t at = FindUtf16(bytes, u"9.8#7");
    ASSERT_NE(at, std::string::npos);
    // The text is UTF-16, two bytes a character, so "#", the fourth character, starts at byte 6.
    // Clearing its low byte makes it a NUL, and 9.8#7 must read as 9.8.
    bytes[at + 6] = 0;
    ScratchFile file;
    file.Write(bytes);
    EXPECT_EQ(GetFileVersion(file.Path()), "9.8") << machine;
  }
}

TEST(GetFileVersion, RealThirdPartyDll) {
  EXPECT_EQ(GetFileVersion(ZLIB_DLL), "1.2.13");
}

TEST(GetFileVersion, OwnExecutable) {
  EXPECT_EQ(GetFileVersion(CORVELLE_EXE), "1.0.1.0");
}

// The main window reads the version of the program's own path: that is still
// the running program's version when its file was replaced while it ran, and
// the path keeps its name without the kernel's " (deleted)".
TEST(GetFileVersion, OwnExecutableAfterItsFileWasReplaced) {
  ScratchFile copy;
  copy.Write(ReadBytes(SELF_REPLACING_PROGRAM));
  std::filesystem::permissions(copy.Path(), std::filesystem::perms::owner_all);
  const std::string path = std::filesystem::canonical(copy.Path()).string();
  // The shell that popen starts needs the quotes if the path holds blanks.
  FILE* program = popen(("'" + path + "'").c_str(), "r");
  ASSERT_NE(program, nullptr);
  std::string output;
  // c is an int so that EOF stays distinct from every byte value.
  for (int c; (c = std::fgetc(program)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(program), 0);
  // The program prints its own path and then the version it read, each on a line.
  EXPECT_EQ(output, path + "\n1.0.1.0\n");
  EXPECT_EQ(GetFileVersion(path), "");  // what lies there now
}

TEST(GetFileVersion, MissingFilesYieldEmptyText) {
  EXPECT_EQ(GetFileVersion(""), "");
  EXPECT_EQ(GetFileVersion("/nonexistent/file.dll"), "");
  EXPECT_EQ(GetFileVersion(FIXTURE_DIR), "");  // a folder
}

TEST(GetFileVersion, ReadsTheFileAgainOnEveryCall) {
  ScratchFile file;
  file.Write(ReadBytes(Dll("one_table", "x86_64")));
  EXPECT_EQ(GetFileVersion(file.Path()), "1.2.3.4");
  // The same path now holds another DLL, so an answer remembered by path would still say 1.2.3.4.
  file.Write(ReadBytes(Dll("several", "i686")));
  EXPECT_EQ(GetFileVersion(file.Path()), "3.1.4.1");
}

}  // namespace
