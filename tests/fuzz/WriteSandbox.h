// Keeps a fuzz target from changing files outside the folders it is given,
// whatever paths its inputs name.
#pragma once

#include <filesystem>
#include <vector>

namespace corvelle_test {

// From now on this process (and what it starts) may create, change or
// remove files only beneath `writable`; reading stays open. False when the
// kernel cannot confine it (no Landlock).
bool ConfineWrites(const std::vector<std::filesystem::path>& writable);

// The folders libFuzzer writes to, from its command line: the corpus folders
// and the folder of -artifact_prefix.
std::vector<std::filesystem::path> FuzzerOutputFolders(int argc, char** argv);

}  // namespace corvelle_test
