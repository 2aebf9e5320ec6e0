// Switches that tests use to bring the engine into states a healthy store
// rarely shows. This library is for test programs alone: linked into one, it
// takes the place of the engine's own settings (platform/engine/Settings.h),
// and until a switch is set the engine runs as in the program.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Settings.h"

namespace engine {

// When set, every row-changing statement whose text the predicate accepts
// answers its count with kNoCount, as an engine that cannot count would;
// nullptr ends it.
void SetCountWithheld(std::function<bool(const std::string& sql)> predicate);

// When set, every row-changing statement for whose text `count` gives a
// number reports that number as its count instead of the rows it changed,
// as on a table far larger than a test can fill; nullptr ends it. A count
// that SetCountWithheld withholds stays withheld.
void SetCountReported(std::function<std::optional<std::int64_t>(const std::string& sql)> count);

// How long a statement waits for a lock held by another program before it
// fails with kLocked; kLockWait, the program's wait, until changed. Applies
// to stores opened from then on.
void SetLockWait(std::chrono::milliseconds wait);

// The most pages that a database may grow to, as a full disk would stop it
// (SQLite's max_page_count), on every SQLite connection that this process
// opens from then on; 0 lifts the limit.
void SetStorePageLimit(std::int64_t pages);

}  // namespace engine
