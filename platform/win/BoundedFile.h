// Reads pieces of a regular file at given offsets, refusing every piece that
// does not lie wholly inside the file, so that offsets taken from untrusted
// headers can be followed without further checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace win {

class BoundedFile {
 public:
  // False when the file cannot be opened or is not a regular file (a FIFO or
  // a device could block or never end).
  bool Open(const char* fileName);
  ~BoundedFile();

  std::uint64_t Size() const { return size_; }
  // The bytes [offset, offset + length), or nothing when they are not all in
  // the file or the read fails.
  std::optional<std::vector<std::uint8_t>> Read(std::uint64_t offset, std::uint64_t length) const;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// Little- and big-endian fields of a piece read from a file; a field that
// does not lie inside the piece reads as nothing.
class ByteView {
 public:
  ByteView(std::span<const std::uint8_t> bytes, bool bigEndian = false)
      : bytes_(bytes), big_endian_(bigEndian) {}

  std::optional<std::uint64_t> Unsigned(std::uint64_t offset, unsigned width) const;
  std::uint16_t U16(std::uint64_t offset) const {
    return static_cast<std::uint16_t>(Or0(offset, 2));
  }
  std::uint32_t U32(std::uint64_t offset) const {
    return static_cast<std::uint32_t>(Or0(offset, 4));
  }
  std::uint64_t U64(std::uint64_t offset) const { return Or0(offset, 8); }
  bool Has(std::uint64_t offset, std::uint64_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }

 private:
  std::uint64_t Or0(std::uint64_t offset, unsigned width) const {
    return Unsigned(offset, width).value_or(0);
  }

  std::span<const std::uint8_t> bytes_;
  bool big_endian_;
};

}  // namespace win
