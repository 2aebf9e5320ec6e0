/*
 * Takes the folder from the environment, treating an empty variable as unset, and does not check
 * that it exists; without a password entry it is /.wine.
 */
#include "platform/win/Prefix.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace win {

std::filesystem::path PrefixFolder() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
    return prefix;
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* entry = getpwuid(getuid());
    home = entry != nullptr ? entry->pw_dir : "/";
  }
  return std::filesystem::path(home) / ".wine";
}

}  // namespace win
