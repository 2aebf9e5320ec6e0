// The Windows prefix: the folder that holds the current user's registry hive
// and the drive-letter links, as the Windows compatibility layer lays it out.
#pragma once

#include <filesystem>

namespace win {

// $WINEPREFIX when it is set and not empty, otherwise ~/.wine ($HOME, or the
// password database's home folder when HOME is unset).
std::filesystem::path PrefixFolder();

}  // namespace win
