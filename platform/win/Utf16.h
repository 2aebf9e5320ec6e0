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

// Equal but for the letter case of a to z; every other unit must match.
bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace win
