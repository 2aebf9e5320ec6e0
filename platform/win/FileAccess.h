// Whether this user may read or write a file or folder, by its permissions
// and also by its mode bits, which the superuser would otherwise ignore: a
// file or folder that its owner made read-only stays read-only for everyone.
#pragma once

#include <filesystem>

namespace win {

// True when `path` exists, this user may read it (and write it when
// `writable` is asked for), and the mode bits of the user's class (owner,
// group or others) grant the same.
bool ModeAllows(const std::filesystem::path& path, bool writable);

}  // namespace win
