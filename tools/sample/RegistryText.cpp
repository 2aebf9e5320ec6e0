#include "tools/sample/RegistryText.h"

#include <cstdio>

namespace sample {

namespace {

// Backslashes and double quotes are escaped in names, values and key paths.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

// The hive's "#time=" line: the change time as a Windows file time (100 ns
// steps since 1601) in lower-case hexadecimal.
std::string FileTimeHex(std::int64_t unixSeconds) {
  constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;
  const auto fileTime =
      static_cast<unsigned long long>((unixSeconds + kSecondsFrom1601To1970) * 10000000);
  char text[32];
  std::snprintf(text, sizeof text, "%llx", fileTime);
  return text;
}

std::string KeySection(const std::string& key) {
  return "\n[" + Escaped(key) + "] " + std::to_string(kSampleKeyTime) +
         "\n#time=" + FileTimeHex(kSampleKeyTime) + "\n";
}

}  // namespace

std::string SampleUserHive(const std::string& rootDataPath) {
  return "WINE REGISTRY Version 2\n"
         ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n"
         "\n"
         "#arch=win64\n" +
         KeySection("Software\\Medisoft") + "\"Root Data Path\"=\"" + Escaped(rootDataPath) +
         "\"\n";
}

}  // namespace sample
