// The version fixtures and scratch copies of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace corvelle_test {

// FIXTURE_DIR/<name>-<machine>.dll
std::string Dll(const std::string& name, const std::string& machine);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// A file in a fresh folder that is removed with the object.
class ScratchFile {
 public:
  void Write(const std::vector<std::uint8_t>& bytes) const;
  std::string Path() const { return file_.string(); }

 private:
  ScratchFolder folder_;
  std::filesystem::path file_ = folder_.path() / "file.bin";
};

// The offset of the last occurrence of `text` as UTF-16LE, or npos.
std::size_t FindUtf16(const std::vector<std::uint8_t>& bytes, std::u16string_view text);

}  // namespace corvelle_test
