// Settings that tests use to reach states a healthy store rarely shows.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// When set, every statement whose text the predicate accepts answers its
// count with kNoCount, as an engine that cannot count would; nullptr ends it.
void SetCountWithheld(std::function<bool(const std::string& sql)> predicate);

// How long a statement waits for a lock held by another program before it
// fails with kLocked (5 seconds unless changed). Applies to new connections.
void SetLockWait(std::chrono::milliseconds wait);
std::chrono::milliseconds LockWait();

// The most pages a store may grow to on new connections, as a full disk
// would stop it (SQLite's max_page_count); 0 lifts the limit.
void SetStorePageLimit(std::int64_t pages);

}  // namespace engine
