// The current user's hive of a sample prefix, in the text format the Windows
// compatibility layer writes (user.reg).
#pragma once

#include <cstdint>
#include <string>

namespace sample {

// Seconds since 1970 that the sample hive gives as each key's change time; a
// fixed moment keeps the hive the same for every run.
inline constexpr std::int64_t kSampleKeyTime = 1734567890;

// The hive with one key, Software\Medisoft, holding "Root Data Path".
std::string SampleUserHive(const std::string& rootDataPath);

}  // namespace sample
