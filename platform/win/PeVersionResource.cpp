// The RT_VERSION resource of a PE32 or PE32+ file: data directory 2 leads to
// the resource tree (type, name, language), whose data entry gives the
// resource's address. Every address is mapped through the section table and
// every piece is read on its own, bounded by the file.
#include <algorithm>

#include "platform/win/VersionResource.h"

namespace win {
namespace {

constexpr std::uint32_t kRtVersion = 16;
constexpr std::uint32_t kVsVersionInfoId = 1;
constexpr std::uint32_t kLanguageNeutral = 0;
constexpr std::uint32_t kUsEnglish = 0x0409;
constexpr std::uint32_t kSubdirectoryFlag = 0x80000000u;
constexpr std::uint32_t kNameIsStringFlag = 0x80000000u;
constexpr std::uint64_t kSectionHeaderSize = 40;

class SectionMap {
 public:
  explicit SectionMap(std::vector<std::uint8_t> table) : table_(std::move(table)) {}

  // The file offset of the bytes [rva, rva + length), when one section's raw
  // data holds them all.
  std::optional<std::uint64_t> FileOffset(std::uint64_t rva, std::uint64_t length) const {
    const ByteView view(table_);
    for (std::uint64_t at = 0; view.Has(at, kSectionHeaderSize); at += kSectionHeaderSize) {
      const std::uint64_t address = view.U32(at + 12);
      const std::uint64_t rawSize = view.U32(at + 16);
      const std::uint64_t rawPointer = view.U32(at + 20);
      if (rva < address) continue;
      const std::uint64_t inside = rva - address;
      if (inside < rawSize && length <= rawSize - inside) return rawPointer + inside;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::uint8_t> table_;
};

struct Entry {
  std::uint32_t name;
  std::uint32_t target;
};

class ResourceTree {
 public:
  ResourceTree(const BoundedFile& file, const SectionMap& sections, std::uint64_t rootRva)
      : file_(file), sections_(sections), root_rva_(rootRva) {}

  // The bytes at an offset from the tree's root.
  std::optional<std::vector<std::uint8_t>> Read(std::uint64_t offset, std::uint64_t length) const {
    return ReadAtRva(root_rva_ + offset, length);
  }

  // Data entries give the resource's address relative to the image, not to
  // the tree.
  std::optional<std::vector<std::uint8_t>> ReadAtRva(std::uint64_t rva,
                                                     std::uint64_t length) const {
    const auto at = sections_.FileOffset(rva, length);
    if (!at) return std::nullopt;
    return file_.Read(*at, length);
  }

  std::optional<std::vector<Entry>> Directory(std::uint64_t offset) const {
    const auto header = Read(offset, 16);
    if (!header) return std::nullopt;
    const ByteView view(*header);
    const std::uint64_t count = std::uint64_t{view.U16(12)} + view.U16(14);
    const auto raw = Read(offset + 16, count * 8);
    if (!raw) return std::nullopt;
    const ByteView entries(*raw);
    std::vector<Entry> result;
    for (std::uint64_t i = 0; i < count; ++i) {
      result.push_back({entries.U32(i * 8), entries.U32(i * 8 + 4)});
    }
    return result;
  }

 private:
  const BoundedFile& file_;
  const SectionMap& sections_;
  std::uint64_t root_rva_;
};

// The entry with the first of the wanted numeric ids that occurs, or the
// first entry when fallBackToFirst and none does.
std::optional<Entry> Choose(const std::vector<Entry>& entries,
                            std::initializer_list<std::uint32_t> wanted, bool fallBackToFirst) {
  for (const std::uint32_t id : wanted) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) {
      return (e.name & kNameIsStringFlag) == 0 && e.name == id;
    });
    if (found != entries.end()) return *found;
  }
  if (fallBackToFirst && !entries.empty()) return entries.front();
  return std::nullopt;
}

// The offset of the subdirectory an entry leads to; a data entry where a
// directory belongs is malformed.
std::optional<std::uint64_t> Subdirectory(const std::optional<Entry>& entry) {
  if (!entry || (entry->target & kSubdirectoryFlag) == 0) return std::nullopt;
  return entry->target & ~kSubdirectoryFlag;
}

std::optional<std::vector<std::uint8_t>> FindVersionData(const ResourceTree& tree) {
  // The tree has three levels, so a directory that points back at itself or
  // at its parent ends in a directory where a data entry belongs.
  const auto types = tree.Directory(0);
  if (!types) return std::nullopt;
  const auto namesAt = Subdirectory(Choose(*types, {kRtVersion}, false));
  if (!namesAt) return std::nullopt;
  const auto names = tree.Directory(*namesAt);
  if (!names) return std::nullopt;
  const auto languagesAt = Subdirectory(Choose(*names, {kVsVersionInfoId}, true));
  if (!languagesAt) return std::nullopt;
  const auto languages = tree.Directory(*languagesAt);
  if (!languages) return std::nullopt;
  const auto data = Choose(*languages, {kLanguageNeutral, kUsEnglish}, true);
  if (!data || (data->target & kSubdirectoryFlag) != 0) return std::nullopt;
  const auto dataEntry = tree.Read(data->target, 16);
  if (!dataEntry) return std::nullopt;
  const ByteView view(*dataEntry);
  const std::uint64_t length = std::min<std::uint64_t>(view.U32(4), kMaxVersionResource);
  return tree.ReadAtRva(view.U32(0), length);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadPeVersionResource(const BoundedFile& file) {
  const auto dos = file.Read(0, 64);
  if (!dos) return std::nullopt;
  const std::uint64_t peAt = ByteView(*dos).U32(0x3C);
  const auto pe = file.Read(peAt, 24);
  if (!pe) return std::nullopt;
  const ByteView header(*pe);
  if (header.U32(0) != 0x00004550) return std::nullopt;  // "PE\0\0"
  const std::uint64_t sectionCount = header.U16(6);
  const std::uint64_t optionalSize = header.U16(20);
  const auto optional = file.Read(peAt + 24, optionalSize);
  if (!optional) return std::nullopt;
  const ByteView options(*optional);
  std::uint64_t directoryCountAt = 0;
  switch (options.U16(0)) {
    case 0x10B:
      directoryCountAt = 92;
      break;  // PE32
    case 0x20B:
      directoryCountAt = 108;
      break;  // PE32+
    default:
      return std::nullopt;
  }
  constexpr std::uint64_t kResourceDirectory = 2;
  const std::uint64_t resourceAt = directoryCountAt + 4 + kResourceDirectory * 8;
  if (options.U32(directoryCountAt) <= kResourceDirectory || !options.Has(resourceAt, 8)) {
    return std::nullopt;
  }
  const std::uint64_t resourceRva = options.U32(resourceAt);
  if (resourceRva == 0) return std::nullopt;
  auto table = file.Read(peAt + 24 + optionalSize, sectionCount * kSectionHeaderSize);
  if (!table) return std::nullopt;
  const SectionMap sections(std::move(*table));
  const ResourceTree tree(file, sections, resourceRva);
  return FindVersionData(tree);
}

}  // namespace win
