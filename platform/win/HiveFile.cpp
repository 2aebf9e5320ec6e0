// The hive file itself: where it is, who may use it, reading it and writing
// it back with a new key.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/win/FileAccess.h"
#include "platform/win/Prefix.h"
#include "platform/win/RegistryHive.h"

namespace win {
namespace {

// The escaped form of a key path in a section line: components joined by
// "\\", printable ASCII as it is, everything else as \x escapes.
std::string EscapedKeyPath(std::u16string_view path) {
  std::string out;
  char hex[8];
  for (const char16_t unit : path) {
    if (unit == u'\\') {
      out += "\\\\";
    } else if (unit >= 0x20 && unit < 0x7F && unit != u'[' && unit != u']' && unit != u'"') {
      out += static_cast<char>(unit);
    } else {
      std::snprintf(hex, sizeof hex, "\\x%04x", static_cast<unsigned>(unit));
      out += hex;
    }
  }
  return out;
}

// A new section as the compatibility layer writes one: the time in seconds
// on the section line and as a FILETIME (100 ns since 1601) below it.
std::string NewSection(std::u16string_view keyPath) {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto seconds = duration_cast<std::chrono::seconds>(now).count();
  const auto fileTime =
      static_cast<unsigned long long>(duration_cast<nanoseconds>(now).count() / 100) +
      116444736000000000ull;
  std::ostringstream section;
  section << "\n[" << EscapedKeyPath(keyPath) << "] " << seconds << "\n#time=" << std::hex
          << fileTime << "\n";
  return section.str();
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

std::filesystem::path UserHivePath() {
  return PrefixFolder() / "user.reg";
}

bool HiveAllows(const std::filesystem::path& hive, bool writable) {
  struct stat info {};
  if (::stat(hive.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return ModeAllows(hive, writable);
}

std::optional<std::string> ReadHiveText(const std::filesystem::path& hive) {
  std::ifstream in(hive, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

bool WriteHiveWithNewKey(const std::filesystem::path& hive, const std::string& hiveText,
                         std::u16string_view keyPath) {
  struct stat info {};
  if (::stat(hive.c_str(), &info) != 0) return false;
  std::string text = hiveText;
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += NewSection(keyPath);

  std::string temporary = (hive.parent_path() / (hive.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  const bool written =
      WriteAll(fd, text) && ::fchmod(fd, info.st_mode & 07777) == 0 && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), hive.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace win
