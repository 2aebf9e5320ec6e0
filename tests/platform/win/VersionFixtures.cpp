#include "VersionFixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace corvelle_test {

std::string Dll(const std::string& name, const std::string& machine) {
  return std::string(FIXTURE_DIR) + "/" + name + "-" + machine + ".dll";
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchFile::Write(const std::vector<std::uint8_t>& bytes) const {
  WriteFile(file_, std::string(bytes.begin(), bytes.end()));
}

std::size_t FindUtf16(const std::vector<std::uint8_t>& bytes, std::u16string_view text) {
  std::vector<std::uint8_t> needle;
  for (const char16_t u : text) {
    needle.push_back(static_cast<std::uint8_t>(u & 0xFF));
    needle.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  // The last one: the program's own code may hold the same keys as literals,
  // while the version block sits at the end of the executable.
  const auto found = std::find_end(bytes.begin(), bytes.end(), needle.begin(), needle.end());
  return found == bytes.end() ? std::string::npos : static_cast<std::size_t>(found - bytes.begin());
}

}  // namespace corvelle_test
