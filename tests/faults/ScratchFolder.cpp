/*
 * Makes a uniquely named folder through mkdtemp, which fills in the pattern in place, and deletes
 * it on destruction.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace repair_test {

ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  // Deleting a file needs write permission on its folder, so a subfolder at mode 0555 would keep
  // its files.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
  }
  std::filesystem::remove_all(path_, error);
}

}  // namespace repair_test
