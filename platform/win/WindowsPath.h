// Windows-style paths (drive letters, UNC shares, either separator) and paths
// of this machine, turned into paths of this machine through the Windows
// prefix, with each component found by its exact name first and then without
// regard to letter case.
#pragma once

#include <filesystem>
#include <string>

namespace win {

// "C:\Data\Practice" goes through <prefix>/dosdevices/c:, "\\host\share\rest"
// through <prefix>/dosdevices/unc/host/share/rest, a path that begins with one
// separator ("/srv/data", "\srv\data") is a path of this machine and a
// relative path is relative to the working folder. "." and ".." are read in
// the text first, as Windows does, and ".." stops at the drive's root ("C:\"),
// at the share of a UNC path ("\\host\share\") and at "/": no path leaves its
// drive or share. A component that exists in neither spelling is kept as
// written, and so is everything after it: the result may name something that
// does not exist.
std::filesystem::path ResolvePath(const std::string& path);

}  // namespace win
