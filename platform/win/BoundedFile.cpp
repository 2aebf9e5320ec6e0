/*
 * Opens a regular file, notes its size once and serves reads checked against that size. ByteView
 * then assembles integers from the bytes read, in either byte order.
 */
#include "platform/win/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

bool BoundedFile::Open(const char* fileName) {
  if (fileName == nullptr || *fileName == '\0') return false;
  // Without O_NONBLOCK, opening a FIFO would wait for a writer before fstat could reject it.
  fd_ = ::open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return false;
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  size_ = static_cast<std::uint64_t>(info.st_size);
  return true;
}

BoundedFile::~BoundedFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::vector<std::uint8_t>> BoundedFile::Read(std::uint64_t offset,
                                                           std::uint64_t length) const {
  // Subtracting avoids overflow in offset + length: with size 100 and offset 90, a length of 20
  // exceeds the 10 left.
  if (fd_ < 0 || offset > size_ || length > size_ - offset) return std::nullopt;
  std::vector<std::uint8_t> bytes(length);
  std::uint64_t done = 0;
  while (done < length) {
    const ssize_t got =
        ::pread(fd_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
    // Zero means the file has become shorter since Open.
    if (got <= 0) return std::nullopt;
    done += static_cast<std::uint64_t>(got);
  }
  return bytes;
}

std::optional<std::uint64_t> ByteView::Unsigned(std::uint64_t offset, unsigned width) const {
  if (!Has(offset, width)) return std::nullopt;
  std::uint64_t value = 0;
  for (unsigned i = 0; i < width; ++i) {
    // Takes the most significant byte first: bytes 12 34 (hex) give 0x1234 big-endian and 0x3412
    // little-endian.
    const unsigned index = big_endian_ ? i : width - 1 - i;
    value = (value << 8) | bytes_[offset + index];
  }
  return value;
}

}  // namespace win
