// Conversions between the UTF-16 text of Windows data and the 8-bit text
// (UTF-8) of this platform, and the letter-case rule of Windows names.
#pragma once

#include <string>
#include <string_view>

namespace win {

// Unpaired surrogates become U+FFFD, so every unit yields at most 3 bytes.
std::string Utf16ToUtf8(std::u16string_view text);
// Malformed UTF-8 bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// Appends code point `c` (at most U+10FFFF) in UTF-8, in one to four bytes.
void AppendUtf8(std::string& out, char32_t c);

// Equal but for the letter case of a to z; every other unit must match.
bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace win
