// A practice's claim table for the benchmark, made with SQLite directly: about
// sixty columns, the six billing dates among them, a share of the initial
// dates empty. The same claims for the same count.
#pragma once

#include <filesystem>

void MakeClaimStore(const std::filesystem::path& file, long claims);
