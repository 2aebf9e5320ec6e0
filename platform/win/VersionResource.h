// Locating the raw version resource (VS_VERSIONINFO, as stored) in an
// executable file. Only the headers that lead to it and the resource itself
// are read.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/win/BoundedFile.h"

namespace win {

// The ELF section in which this platform's executables carry their version
// resource: the bare VS_VERSIONINFO block that the resource compiler made.
inline constexpr char kElfVersionSection[] = ".rsrc_version";

// A VS_VERSIONINFO block is at most this long (its length is a 16-bit field).
inline constexpr std::uint64_t kMaxVersionResource = 0xFFFF;

// The bytes of the version resource of a PE32, PE32+ or ELF file, at most
// kMaxVersionResource of them; nothing when the file cannot be read, is of
// another format, is malformed or has no version resource. The running
// executable's own path reads the running image, whatever now lies there.
std::optional<std::vector<std::uint8_t>> ReadVersionResource(const char* fileName);

// The same for a file already known to start as the format says.
std::optional<std::vector<std::uint8_t>> ReadPeVersionResource(const BoundedFile& file);
std::optional<std::vector<std::uint8_t>> ReadElfVersionResource(const BoundedFile& file);

}  // namespace win
