// The version functions over PE32 and PE32+ files.
#include "VersionQueries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Anything else is the ELF target's or no executable at all: kept out of
  // this corpus.
  if (size < 2 || data[0] != 'M' || data[1] != 'Z') return -1;
  corvelle_test::QueryVersionOfFile(data, size);
  return 0;
}
