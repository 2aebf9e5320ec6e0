/*
 * Finds the first matching name with an argument after it; a value that is not numeric reads as 0.
 */
#include "bench/support/Arguments.h"

#include <cstdlib>
#include <cstring>

namespace bench {

long OptionValue(int argc, char** argv, const char* name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::atol(argv[i + 1]);
  }
  return fallback;
}

}  // namespace bench
