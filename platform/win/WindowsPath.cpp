#include "platform/win/WindowsPath.h"

#include <system_error>
#include <vector>

#include "platform/win/AsciiText.h"
#include "platform/win/Prefix.h"

namespace win {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

std::vector<std::string> Components(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (IsSeparator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The entry of `folder` spelt `name`, or spelt like it but for letter case;
// empty when neither exists.
std::string FindEntry(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(folder / name, error))) return name;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return {};
  for (const auto& entry : entries) {
    std::string entryName = entry.path().filename().string();
    if (SameAsciiText(entryName, name)) return entryName;
  }
  return {};
}

std::filesystem::path Append(std::filesystem::path base, const std::vector<std::string>& parts) {
  bool found = true;
  for (const std::string& part : parts) {
    if (part == "." || part == "..") {
      base /= part;
      continue;
    }
    std::string entry = found ? FindEntry(base, part) : std::string();
    found = !entry.empty();
    base /= found ? entry : part;
  }
  return base;
}

bool HasDriveLetter(const std::string& path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

}  // namespace

std::filesystem::path ResolvePath(const std::string& path) {
  const std::filesystem::path devices = PrefixFolder() / "dosdevices";
  if (HasDriveLetter(path)) {
    std::string drive(1, AsciiLower(path[0]));
    std::vector<std::string> parts = Components(path.substr(2));
    parts.insert(parts.begin(), drive + ":");
    return Append(devices, parts);
  }
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    std::vector<std::string> parts = Components(path);
    parts.insert(parts.begin(), "unc");
    return Append(devices, parts);
  }
  if (!path.empty() && IsSeparator(path[0])) return Append("/", Components(path));
  std::error_code error;
  return Append(std::filesystem::current_path(error), Components(path));
}

}  // namespace win
