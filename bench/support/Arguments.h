// The benchmarks' few settings, given as "--name value".
#pragma once

namespace bench {

// The number after `name`, or `fallback` when it is not given.
long OptionValue(int argc, char** argv, const char* name, long fallback);

}  // namespace bench
