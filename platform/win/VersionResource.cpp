/*
 * Tells the format from the file's first four bytes and hands the open file to the PE or the ELF
 * reader.
 */
#include "platform/win/VersionResource.h"

#include <cstring>

#include "platform/win/RunningExecutable.h"

namespace win {

std::optional<std::vector<std::uint8_t>> ReadVersionResource(const char* fileName) {
  BoundedFile file;
  if (!file.Open(FileToRead(fileName))) return std::nullopt;
  const auto magic = file.Read(0, 4);
  if (!magic) return std::nullopt;
  if ((*magic)[0] == 'M' && (*magic)[1] == 'Z') return ReadPeVersionResource(file);
  // The literal is split because \x7F would take the E as another hex digit.
  if (std::memcmp(magic->data(),
                  "\x7F"
                  "ELF",
                  4) == 0)
    return ReadElfVersionResource(file);
  return std::nullopt;
}

}  // namespace win
