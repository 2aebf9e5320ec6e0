#include "platform/win/WindowsPath.h"

#include <algorithm>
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

// The parts with "." left out and each ".." taking away the part before it,
// as Windows reads a path before it is used: a ".." with nothing left before
// it is dropped, so the parts never climb above the folder they start from.
// The file system never sees a dot name, and so it cannot follow a link or a
// drive letter's link out of that folder either.
std::vector<std::string> Collapse(const std::vector<std::string>& parts) {
  std::vector<std::string> kept;
  for (const std::string& part : parts) {
    if (part == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (part != ".") {
      kept.push_back(part);
    }
  }
  return kept;
}

std::filesystem::path Append(std::filesystem::path base, const std::vector<std::string>& parts) {
  bool found = true;
  for (const std::string& part : parts) {
    std::string entry = found ? FindEntry(base, part) : std::string();
    found = !entry.empty();
    base /= found ? entry : part;
  }
  return base;
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

bool HasDriveLetter(const std::string& path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

}  // namespace

std::filesystem::path ResolvePath(const std::string& path) {
  const std::filesystem::path devices = PrefixFolder() / "dosdevices";
  // Windows paths climb no higher than their drive's root or their share.
  if (HasDriveLetter(path)) {
    const std::string drive = std::string(1, AsciiLower(path[0])) + ":";
    return Append(devices, Joined({drive}, Collapse(Components(path.substr(2)))));
  }
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    const std::vector<std::string> parts = Components(path);
    const auto shareEnd =
        parts.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, parts.size()));
    // A host or share spelt as a dot name is no name on a network; it climbs
    // no higher than the folder of the hosts.
    const std::vector<std::string> share = Collapse({parts.begin(), shareEnd});
    const std::vector<std::string> rest = Collapse({shareEnd, parts.end()});
    return Append(devices, Joined(Joined({"unc"}, share), rest));
  }
  // A path of this machine climbs no higher than "/"; a relative one goes on
  // from the working folder, up to "/" as well.
  if (!path.empty() && IsSeparator(path[0])) return Append("/", Collapse(Components(path)));
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  std::vector<std::string> parts;
  for (const std::filesystem::path& part : here.relative_path()) parts.push_back(part.string());
  return Append(here.root_path(), Collapse(Joined(parts, Components(path))));
}

}  // namespace win
