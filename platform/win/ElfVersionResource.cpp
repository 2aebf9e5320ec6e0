// The version section of an ELF file (32 or 64 bit, either byte order): the
// section header table and its name table lead to the section, whose bytes
// are the version resource.
#include <algorithm>
#include <string_view>

#include "platform/win/VersionResource.h"

namespace win {
namespace {

constexpr std::uint32_t kShtNobits = 8;
constexpr std::uint64_t kShnXindex = 0xFFFF;
// Far more sections than any linker makes; keeps a hostile count from
// asking for a huge table.
constexpr std::uint64_t kMaxSections = 1u << 20;

struct Layout {
  bool is64;
  bool bigEndian;
};

struct Section {
  std::uint32_t name;
  std::uint32_t type;
  std::uint64_t offset;
  std::uint64_t size;
  std::uint32_t link;
};

Section SectionAt(const ByteView& table, std::uint64_t at, const Layout& layout) {
  if (layout.is64) {
    return {table.U32(at), table.U32(at + 4), table.U64(at + 0x18), table.U64(at + 0x20),
            table.U32(at + 0x28)};
  }
  return {table.U32(at), table.U32(at + 4), table.U32(at + 0x10), table.U32(at + 0x14),
          table.U32(at + 0x18)};
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadElfVersionResource(const BoundedFile& file) {
  const auto ident = file.Read(0, 16);
  if (!ident) return std::nullopt;
  const std::uint8_t elfClass = (*ident)[4];
  const std::uint8_t byteOrder = (*ident)[5];
  if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2)) return std::nullopt;
  const Layout layout{elfClass == 2, byteOrder == 2};
  const auto headerBytes = file.Read(0, layout.is64 ? 64 : 52);
  if (!headerBytes) return std::nullopt;
  const ByteView header(*headerBytes, layout.bigEndian);
  const std::uint64_t tableAt = layout.is64 ? header.U64(0x28) : header.U32(0x20);
  const std::uint64_t entrySize = header.U16(layout.is64 ? 0x3A : 0x2E);
  std::uint64_t count = header.U16(layout.is64 ? 0x3C : 0x30);
  std::uint64_t namesIndex = header.U16(layout.is64 ? 0x3E : 0x32);
  if (entrySize < (layout.is64 ? 0x40u : 0x28u) || tableAt == 0) return std::nullopt;

  // Section 0 holds the real count and name-table index when they do not fit
  // the header's 16-bit fields.
  const auto first = file.Read(tableAt, entrySize);
  if (!first) return std::nullopt;
  const Section zero = SectionAt(ByteView(*first, layout.bigEndian), 0, layout);
  if (count == 0) count = zero.size;
  if (namesIndex == kShnXindex) namesIndex = zero.link;
  if (count > kMaxSections || namesIndex >= count) return std::nullopt;

  const auto tableBytes = file.Read(tableAt, count * entrySize);
  if (!tableBytes) return std::nullopt;
  const ByteView table(*tableBytes, layout.bigEndian);
  const Section namesSection = SectionAt(table, namesIndex * entrySize, layout);
  if (namesSection.type == kShtNobits) return std::nullopt;
  const auto names = file.Read(namesSection.offset, namesSection.size);
  if (!names) return std::nullopt;
  const std::string_view wanted(kElfVersionSection, sizeof kElfVersionSection);  // with its NUL

  for (std::uint64_t i = 1; i < count; ++i) {
    const Section section = SectionAt(table, i * entrySize, layout);
    if (section.name >= names->size() || section.type == kShtNobits) continue;
    const std::size_t left = names->size() - section.name;
    const std::string_view name(reinterpret_cast<const char*>(names->data()) + section.name,
                                std::min(left, wanted.size()));
    if (name != wanted) continue;
    return file.Read(section.offset, std::min(section.size, kMaxVersionResource));
  }
  return std::nullopt;
}

}  // namespace win
