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
#include <system_error>
#include <utility>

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

// The line end of the text's first line: CR LF or LF.
std::string_view LineEnd(std::string_view text) {
  const std::size_t end = text.find('\n');
  return end != std::string_view::npos && end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
}

// A new section as the compatibility layer writes one: the time in seconds
// on the section line and as a FILETIME (100 ns since 1601) below it.
std::string NewSection(std::u16string_view keyPath, std::string_view lineEnd) {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto seconds = duration_cast<std::chrono::seconds>(now).count();
  const auto fileTime =
      static_cast<unsigned long long>(duration_cast<nanoseconds>(now).count() / 100) +
      116444736000000000ull;
  std::ostringstream section;
  section << lineEnd << '[' << EscapedKeyPath(keyPath) << "] " << seconds << lineEnd
          << "#time=" << std::hex << fileTime << lineEnd;
  return section.str();
}

// The text with its last line ended, should a crash have cut it, and the new
// section after it.
std::string TextWithNewKey(const std::string& hiveText, std::u16string_view keyPath) {
  const std::string_view lineEnd = LineEnd(hiveText);
  std::string text = hiveText;
  if (!text.empty() && text.back() == '\r') {
    text += '\n';
  } else if (!text.empty() && text.back() != '\n') {
    text += lineEnd;
  }
  return text + NewSection(keyPath, lineEnd);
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

// Gives the open file the owner, group and mode of the file described by
// info; the owner first, since changing it may clear set-id bits.
bool TakeOwnerAndMode(int fd, const struct stat& info) {
  return ::fchown(fd, info.st_uid, info.st_gid) == 0 && ::fchmod(fd, info.st_mode & 07777) == 0;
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

HiveRewrite::HiveRewrite(const std::filesystem::path& hive, std::string hiveText,
                         std::u16string_view keyPath)
    : hive_text_(std::move(hiveText)) {
  std::error_code error;
  target_ = std::filesystem::canonical(hive, error);
  struct stat info {};
  if (error || ::stat(target_.c_str(), &info) != 0 || !ModeAllows(target_.parent_path(), true)) {
    return;
  }
  std::string temporary = target_.string() + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return;
  const bool written = TakeOwnerAndMode(fd, info) &&
                       WriteAll(fd, TextWithNewKey(hive_text_, keyPath)) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed) {
    temporary_ = std::move(temporary);
  } else {
    ::unlink(temporary.c_str());
  }
}

HiveRewrite::~HiveRewrite() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

HiveWrite HiveRewrite::Commit() {
  if (temporary_.empty()) return HiveWrite::Failed;
  const auto now = ReadHiveText(target_);
  if (!now) return HiveWrite::Failed;
  if (*now != hive_text_) return HiveWrite::Changed;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return HiveWrite::Failed;
  temporary_.clear();
  return HiveWrite::Written;
}

HiveWrite WriteHiveWithNewKey(const std::filesystem::path& hive, const std::string& hiveText,
                              std::u16string_view keyPath) {
  return HiveRewrite(hive, hiveText, keyPath).Commit();
}

}  // namespace win
