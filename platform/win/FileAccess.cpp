/*
 * Grants access only if the file exists, the system's access check passes and the mode bits of one
 * user class agree.
 */
#include "platform/win/FileAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace win {
namespace {

bool InGroup(gid_t group) {
  // The list from getgroups need not contain the effective group.
  if (group == getegid()) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == group) return true;
  }
  return false;
}

}  // namespace

bool ModeAllows(const std::filesystem::path& path, bool writable) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  const int wanted = writable ? (R_OK | W_OK) : R_OK;
  if (::access(path.c_str(), wanted) != 0) return false;
  mode_t read = S_IROTH, write = S_IWOTH;
  // The first matching class decides alone: with mode 0464 the owner is refused writing although
  // the group may write.
  if (info.st_uid == geteuid()) {
    read = S_IRUSR, write = S_IWUSR;
  } else if (InGroup(info.st_gid)) {
    read = S_IRGRP, write = S_IWGRP;
  }
  return (info.st_mode & read) != 0 && (!writable || (info.st_mode & write) != 0);
}

}  // namespace win
