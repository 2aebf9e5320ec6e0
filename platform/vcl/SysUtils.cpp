/*
 * Hands case conversion and case-blind comparison to the ASCII helpers in win.
 */
#include "platform/vcl/SysUtils.h"

#include "platform/win/AsciiText.h"

AnsiString UpperCase(const AnsiString& text) {
  return win::AsciiUpperCase(text);
}

bool SameText(const AnsiString& a, const AnsiString& b) {
  return win::SameAsciiText(a, b);
}
