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
      // Bytes that a code-page upper-casing would change: a three-byte
      // character (an em dash), a CJK name, and single code-page letters.
      {"e:\\a\xE2\x80\x94z", "E:\\A\xE2\x80\x94Z\\"},
      {"e:\\\xE4\xB8\xAD\xE6\x96\x87", "E:\\\xE4\xB8\xAD\xE6\x96\x87\\"},
      {"f:\\\xE0\xE9\xFE\xFF", "F:\\\xE0\xE9\xFE\xFF\\"},
      {"%appdata%\\x", "%APPDATA%\\X\\"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(NormalizePath(in), out) << in;
}

}  // namespace
