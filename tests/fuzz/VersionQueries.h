// What a caller of the version functions does with a file, run over fuzz
// input taken as the whole content of a file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvelle_test {

// Reads the version data of a file holding these bytes and looks up the
// values callers ask for. Aborts when a lookup hands out memory outside the
// version data or the functions disagree about the file; every other outcome
// (no version data, lookups that fail) is the expected end of bad input.
void QueryVersionOfFile(const std::uint8_t* data, std::size_t size);

}  // namespace corvelle_test
