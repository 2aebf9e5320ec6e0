// Build step: copies the VS_VERSIONINFO block (the RT_VERSION resource) out of
// a .res file made by the resource compiler, so that it can be embedded as it
// stands in an ELF section.
//
//   extract-version input.res output.bin
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t Field(const std::vector<char>& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: extract-version input.res output.bin\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<char> res((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
  // Each entry: DataSize, HeaderSize, TYPE, NAME, ... then the data, each
  // entry starting on a 4-byte boundary.
  for (std::size_t at = 0; at + 12 <= res.size();) {
    const std::size_t dataSize = Field(res, at, 4);
    const std::size_t headerSize = Field(res, at + 4, 4);
    if (headerSize < 12 || at + headerSize + dataSize > res.size()) break;
    const bool numericType = Field(res, at + 8, 2) == 0xFFFF;
    if (numericType && Field(res, at + 10, 2) == 16 && dataSize > 0) {
      std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
      out.write(res.data() + at + headerSize, static_cast<std::streamsize>(dataSize));
      return out ? 0 : 1;
    }
    at = (at + headerSize + dataSize + 3) & ~std::size_t{3};
  }
  std::fprintf(stderr, "extract-version: %s holds no version resource\n", argv[1]);
  return 1;
}
