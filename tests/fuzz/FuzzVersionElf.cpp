// The version functions over ELF files (32 and 64 bit, either byte order).
#include <cstring>

#include "VersionQueries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || std::memcmp(data,
                              "\x7F"
                              "ELF",
                              4) != 0)
    return -1;
  corvelle_test::QueryVersionOfFile(data, size);
  return 0;
}
