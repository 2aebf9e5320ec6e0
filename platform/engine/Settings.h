// Private to the engine: the settings that its connections and statements
// run with. Settings.cpp defines them for the program. The engine's test
// library (tests/support/engine) defines the same functions again with
// switches of its own; a test program that links that library gets its
// definitions in place of Settings.cpp, which the linker then never takes
// from the engine's archive. Nothing but tests links the test library.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// How long a statement waits for another program's lock before it gives up.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// The lock wait of a connection that is opening a store now.
std::chrono::milliseconds LockWait();

// The count that a row-changing statement reports, given the rows it
// changed itself; nullopt when it reports none.
std::optional<std::int64_t> ReportedCount(std::string_view sql, std::int64_t changes);

}  // namespace engine
