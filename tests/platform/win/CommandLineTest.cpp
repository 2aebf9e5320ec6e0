/*
 * Sets a command line and reads it back by number, where 0 is the running program and arguments
 * count from 1.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/CommandLine.h"

namespace {

TEST(CommandLine, EmptyWordsAreSkippedAndTheRestKeptAsTheyAre) {
  const char* argv[] = {"corvelle", "", " ", "c:\\Medi Data\\tutor", "", "second"};
  // Of the six words the first is the program and two are empty, which leaves three. A single
  // blank counts as a word.
  win::SetCommandLine(6, argv);
  ASSERT_EQ(win::ParamCount(), 3);
  EXPECT_EQ(win::ParamStr(1), " ");
  EXPECT_EQ(win::ParamStr(2), "c:\\Medi Data\\tutor");
  EXPECT_EQ(win::ParamStr(3), "second");
  EXPECT_EQ(win::ParamStr(4), "");
  EXPECT_EQ(win::ParamStr(-1), "");
}

TEST(CommandLine, OnlyEmptyWordsMeanNoArgument) {
  const char* argv[] = {"corvelle", "", ""};
  win::SetCommandLine(3, argv);
  EXPECT_EQ(win::ParamCount(), 0);
  EXPECT_EQ(win::ParamStr(1), "");
}

TEST(CommandLine, ProgramNameIsTheFullPathOfTheRunningExecutable) {
  const char* argv[] = {"whatever-the-shell-passed"};
  win::SetCommandLine(1, argv);
  std::filesystem::path self = win::ParamStr(0);
  EXPECT_TRUE(self.is_absolute());
  // The name given in argv[0] plays no part.
  EXPECT_EQ(self.filename(), "win_tests");
}

}  // namespace
