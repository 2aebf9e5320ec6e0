// The program's own settings of the engine. Keep this file to the functions
// that Settings.h declares: the test library replaces it as a whole.
#include "platform/engine/Settings.h"

namespace engine {

std::chrono::milliseconds LockWait() {
  return kLockWait;
}

std::optional<std::int64_t> ReportedCount(std::string_view /*sql*/, std::int64_t changes) {
  return changes;
}

}  // namespace engine
