#include "platform/win/RunningExecutable.h"

#include <sys/stat.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace win {
namespace {

// The kernel's link to the running image, which opens it even when no path
// names it any more.
constexpr char kRunningImage[] = "/proc/self/exe";
constexpr std::string_view kDeletedMarker = " (deleted)";

bool IsRunningImage(const std::string& path) {
  struct stat file {
  }, image{};
  return ::stat(path.c_str(), &file) == 0 && ::stat(kRunningImage, &image) == 0 &&
         file.st_dev == image.st_dev && file.st_ino == image.st_ino;
}

}  // namespace

std::string RunningExecutablePath() {
  std::error_code error;
  std::string path = std::filesystem::read_symlink(kRunningImage, error).string();
  if (error) return std::string();
  // A file that is really named so and still there is the running one.
  if (path.ends_with(kDeletedMarker) && !IsRunningImage(path)) {
    path.resize(path.size() - kDeletedMarker.size());
  }
  return path;
}

const char* FileToRead(const char* fileName) {
  if (fileName == nullptr || *fileName == '\0') return fileName;
  return RunningExecutablePath() == fileName ? kRunningImage : fileName;
}

}  // namespace win
