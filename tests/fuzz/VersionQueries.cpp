#include "VersionQueries.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win/VersionInfo.h"

namespace corvelle_test {
namespace {

// An anonymous in-memory file, reused for every input: the version functions
// take a file name, and /proc/self/fd/<fd> names it without touching a disk.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("fuzz-input", MFD_CLOEXEC)) {
    if (fd_ < 0) std::abort();
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }

  const char* Hold(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(fd_, 0) != 0) std::abort();
    for (std::size_t done = 0; done < size;) {
      const ssize_t wrote = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (wrote <= 0) std::abort();
      done += static_cast<std::size_t>(wrote);
    }
    return path_.c_str();
  }

 private:
  int fd_;
  std::string path_;
};

// The value's bytes, which must lie inside the version data.
std::vector<std::uint8_t> Query(std::vector<std::uint8_t>& versionData, const char* subBlock) {
  void* buffer = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(versionData.data(), subBlock, &buffer, &length)) return {};
  const auto* begin = static_cast<const std::uint8_t*>(buffer);
  const std::uint8_t* end = versionData.data() + versionData.size();
  if (begin < versionData.data() || begin > end || length > std::size_t(end - begin)) std::abort();
  return {begin, begin + length};
}

}  // namespace

void QueryVersionOfFile(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file;
  const char* fileName = file.Hold(data, size);
  DWORD handle = 1;
  const DWORD versionSize = GetFileVersionInfoSizeA(fileName, &handle);
  if (versionSize == 0) return;
  // Exactly the reported size, so that any read or write past it is caught.
  std::vector<std::uint8_t> versionData(versionSize);
  if (!GetFileVersionInfoA(fileName, handle, versionSize, versionData.data())) std::abort();

  Query(versionData, "\\");
  Query(versionData, "StringFileInfo\\040904E4\\FileVersion");
  const auto translation = Query(versionData, "VarFileInfo\\Translation");
  if (translation.size() < 4) return;
  // The string table that the first language and code page name.
  char table[64];
  std::snprintf(table, sizeof table, "\\StringFileInfo\\%02x%02x%02x%02x\\ProductVersion",
                translation[1], translation[0], translation[3], translation[2]);
  Query(versionData, table);
}

}  // namespace corvelle_test
