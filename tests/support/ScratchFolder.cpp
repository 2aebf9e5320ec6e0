/*
 * Makes and removes temporary folders, and reads and writes whole files.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace corvelle_test {

ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the X's in `pattern` itself, which then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = std::filesystem::canonical(pattern);
}

ScratchFolder::~ScratchFolder() {
  using std::filesystem::perm_options;
  using std::filesystem::perms;
  std::error_code error;
  // The folder comes first, or it could not be listed; each subfolder then gets its rights before
  // the iterator steps into it. Errors land in `error`, as a destructor must not throw.
  std::filesystem::permissions(path_, perms::owner_all, perm_options::add, error);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error)) {
    std::filesystem::permissions(entry.path(), perms::owner_all, perm_options::add, error);
  }
  std::filesystem::remove_all(path_, error);
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // file_size throws when the file does not exist.
  std::string bytes(std::filesystem::file_size(file), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace corvelle_test
