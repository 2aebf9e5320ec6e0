// Folders and files that a test makes for itself.
#pragma once

#include <filesystem>
#include <string>

namespace corvelle_test {

// A fresh folder under the temporary directory, removed with everything in it
// when it goes (made writable first, for tests that took that away).
class ScratchFolder {
 public:
  // The folder's name starts with `prefix`, which says whose it is.
  explicit ScratchFolder(const std::string& prefix = "corvelle");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // Without links, so that it compares equal to the paths the system reports.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The file's bytes, read in one go (stores may be large, and a byte-wise read
// is slow in the sanitizer build).
std::string FileBytes(const std::filesystem::path& file);
// Makes `file` hold exactly `bytes`.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace corvelle_test
