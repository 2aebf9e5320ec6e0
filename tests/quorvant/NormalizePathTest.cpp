/*
 * Checks NormalizePath against a table: ASCII letters become upper case, other bytes stay, and a
 * backslash is added unless the text is empty or already ends in one. Spaces, forward slashes and
 * percent names are kept, so "c:/medidata/" gains a backslash after its slash.
 */
#include <gtest/gtest.h>

#include "common/Quorvant.h"

namespace {

TEST(NormalizePath, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"c:\\medidata", "C:\\MEDIDATA\\"},
      {"c:\\medidata\\", "C:\\MEDIDATA\\"},
      {"c:\\medidata\\\\", "C:\\MEDIDATA\\\\"},
      {"c:/medidata/", "C:/MEDIDATA/\\"},
      {"c:\\data  ", "C:\\DATA  \\"},
      {"   ", "   \\"},
      {"\\", "\\"},
      {"\\\\server\\share", "\\\\SERVER\\SHARE\\"},
      {"d:\\caf\xC3\xA9 z\xC3\xBCrich", "D:\\CAF\xC3\xA9 Z\xC3\xBCRICH\\"},
      {"%appdata%\\x", "%APPDATA%\\X\\"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(NormalizePath(in), out) << in;
}

}  // namespace
