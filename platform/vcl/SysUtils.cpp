#include "platform/vcl/SysUtils.h"

namespace {
char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
}
}  // namespace

AnsiString UpperCase(const AnsiString& text) {
  AnsiString result = text;
  for (char& c : result) c = UpperAscii(c);
  return result;
}

bool SameText(const AnsiString& a, const AnsiString& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}
