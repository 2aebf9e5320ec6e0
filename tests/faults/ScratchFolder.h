// A fresh folder under /tmp for one test's stores, removed with everything in
// it when the test ends (made writable first, for tests that took that away).
#pragma once

#include <filesystem>
#include <string>

namespace repair_test {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace repair_test
