// Truncated and corrupted copies of good files: each must end in empty text,
// or in the intact file's FileVersion where the damage lies only in what the
// reader can do without, and never in a crash, hang or out-of-bounds read
// (the sanitizer build runs these too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "VersionFixtures.h"
#include "common/Quorvant.h"
#include "platform/win/VersionInfo.h"

using namespace corvelle_test;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint16_t Get16(const Bytes& b, std::size_t at) {
  std::uint16_t v = 0;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}
std::uint32_t Get32(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
void Set16(Bytes& b, std::size_t at, std::uint16_t v) {
  std::memcpy(b.data() + at, &v, 2);
}
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
  std::memcpy(b.data() + at, &v, 4);
}
void Set64(Bytes& b, std::size_t at, std::uint64_t v) {
  std::memcpy(b.data() + at, &v, 8);
}

std::size_t PeHeader(const Bytes& b) {
  return Get32(b, 0x3C);
}
std::size_t OptionalHeader(const Bytes& b) {
  return PeHeader(b) + 24;
}
// The data directory entry of the resource tree.
std::size_t ResourceDirectoryEntry(const Bytes& b) {
  const bool plus = b[OptionalHeader(b)] == 0x0B && b[OptionalHeader(b) + 1] == 0x02;
  return OptionalHeader(b) + (plus ? 112 : 96) + 2 * 8;
}
// The file offset of the resource tree's root: the section ".rsrc".
std::size_t ResourceRoot(const Bytes& b) {
  const std::size_t sections = OptionalHeader(b) + (b[PeHeader(b) + 20] | b[PeHeader(b) + 21] << 8);
  for (std::size_t at = sections;; at += 40) {
    if (std::memcmp(b.data() + at, ".rsrc", 5) == 0) return Get32(b, at + 20);
  }
}
// Root directory entry 0 (RT_VERSION, the only type), the name directory
// behind it, and the data entry of the only language.
std::size_t RootEntry(const Bytes& b) {
  return ResourceRoot(b) + 16;
}
std::size_t NameEntry(const Bytes& b) {
  return ResourceRoot(b) + (Get32(b, RootEntry(b) + 4) & 0x7FFFFFFF) + 16;
}
std::size_t LanguageEntry(const Bytes& b) {
  return ResourceRoot(b) + (Get32(b, NameEntry(b) + 4) & 0x7FFFFFFF) + 16;
}
std::size_t DataEntry(const Bytes& b) {
  return ResourceRoot(b) + Get32(b, LanguageEntry(b) + 4);
}

// The version block's nodes, found by their keys.
std::size_t Node(const Bytes& b, std::u16string_view key) {
  return FindUtf16(b, key) - 6;
}

struct Corruption {
  const char* name;
  bool elf;  // the built executable rather than the PE fixture
  std::function<void(Bytes&)> apply;
  bool readable = false;  // the FileVersion still reads as in the intact file
};

std::vector<Corruption> Corruptions() {
  auto truncate = [](double part) {
    return [part](Bytes& b) { b.resize(static_cast<std::size_t>(b.size() * part)); };
  };
  auto cut = [](std::size_t size) {
    return [size](Bytes& b) { b.resize(std::min(size, b.size())); };
  };
  auto node = [](std::u16string_view key, std::size_t field, std::uint16_t value) {
    return [key, field, value](Bytes& b) { Set16(b, Node(b, key) + field, value); };
  };
  // The value's length in bytes, as some resource compilers write it, in
  // place of characters.
  auto lengthInBytes = [](std::u16string_view key) {
    return [key](Bytes& b) { Set16(b, Node(b, key) + 2, 2 * Get16(b, Node(b, key) + 2)); };
  };
  // Fields shared by the PE and the ELF cases: the version block itself.
  std::vector<Corruption> block = {
      {"CutInsideBlock", false, [](Bytes& b) { b.resize(Node(b, u"FileVersion") + 10); }},
      {"RootLengthZero", false, node(u"VS_VERSION_INFO", 0, 0)},
      {"RootLengthTooShort", false, node(u"VS_VERSION_INFO", 0, 5)},
      {"RootLengthPastData", false, node(u"VS_VERSION_INFO", 0, 0xFFFF)},
      {"RootKeyWrong", false, [](Bytes& b) { b[Node(b, u"VS_VERSION_INFO") + 6] = 'W'; }},
      {"RootValueTooLong", false, node(u"VS_VERSION_INFO", 2, 0xFFF0)},
      {"StringFileInfoLengthZero", false, node(u"StringFileInfo", 0, 0)},
      {"StringFileInfoPastParent", false, node(u"StringFileInfo", 0, 0xFFF0)},
      {"TableLengthZero", false, node(u"040904E4", 0, 0)},
      {"StringLengthZero", false, node(u"FileVersion", 0, 0)},
      {"StringLengthOdd", false, node(u"FileVersion", 0, 9)},
      {"StringKeyWithoutNul", false, node(u"FileVersion", 0, 6 + 2 * 11)},
      {"EarlierStringPastTable", false, node(u"CompanyName", 0, 0xFFF0)},
      // A String's value is text whatever its type says, a value ends with
      // its node, and a malformed String ends only itself.
      {"StringTypeBinary", false, node(u"FileVersion", 4, 0), true},
      {"StringTypeUnknown", false, node(u"FileVersion", 4, 7), true},
      {"StringValueTooLong", false, node(u"FileVersion", 2, 0x7FFF), true},
      {"StringValueInBytes", false, lengthInBytes(u"FileVersion"), true},
      {"EarlierStringValueInBytes", false, lengthInBytes(u"CompanyName"), true},
      {"EarlierStringKeyWithoutNul", false,
       [](Bytes& b) {
         const std::size_t at = Node(b, u"CompanyName");
         std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(at + 6), Get16(b, at) - 6, 'x');
       },
       true},
  };
  std::vector<Corruption> all = {
      {"Empty", false, cut(0)},
      {"OnlyMz", false, cut(2)},
      {"DosHeaderCut", false, cut(63)},
      {"PeHeaderCut", false, cut(0x90)},
      {"HalfFile", false, truncate(0.5)},
      {"PeOffsetOutside", false, [](Bytes& b) { Set32(b, 0x3C, 0xFFFFFFF0); }},
      {"PeSignatureWrong", false, [](Bytes& b) { b[PeHeader(b) + 1] = 'X'; }},
      {"OptionalMagicWrong", false, [](Bytes& b) { Set16(b, OptionalHeader(b), 0x0107); }},
      {"OptionalHeaderPastFile", false, [](Bytes& b) { Set16(b, PeHeader(b) + 20, 0xFFFF); }},
      {"NoDataDirectories", false,
       [](Bytes& b) { Set32(b, ResourceDirectoryEntry(b) - 4 - 16, 0); }},
      {"ResourceRvaOutsideSections", false,
       [](Bytes& b) { Set32(b, ResourceDirectoryEntry(b), 0x7FFFFF00); }},
      {"SectionCountHuge", false, [](Bytes& b) { Set16(b, PeHeader(b) + 6, 0xFFFF); }},
      {"SectionCountZero", false, [](Bytes& b) { Set16(b, PeHeader(b) + 6, 0); }},
      {"RootEntryCountHuge", false,
       [](Bytes& b) {
         Set16(b, ResourceRoot(b) + 12, 0xFFFF), Set16(b, ResourceRoot(b) + 14, 0xFFFF);
       }},
      {"RootEntryCountZero", false, [](Bytes& b) { Set16(b, ResourceRoot(b) + 14, 0); }},
      {"TypeLoopsToRoot", false, [](Bytes& b) { Set32(b, RootEntry(b) + 4, 0x80000000); }},
      {"NameLoopsToRoot", false, [](Bytes& b) { Set32(b, NameEntry(b) + 4, 0x80000000); }},
      {"LanguageLoopsToItsDirectory", false,
       [](Bytes& b) { Set32(b, LanguageEntry(b) + 4, Get32(b, NameEntry(b) + 4)); }},
      {"TypeIsData", false, [](Bytes& b) { Set32(b, RootEntry(b) + 4, 0x10); }},
      {"DirectoryOutside", false, [](Bytes& b) { Set32(b, RootEntry(b) + 4, 0xFFFFFFF0); }},
      {"DataEntryOutside", false, [](Bytes& b) { Set32(b, LanguageEntry(b) + 4, 0x7FFFFFF0); }},
      {"DataSizeZero", false, [](Bytes& b) { Set32(b, DataEntry(b) + 4, 0); }},
      {"DataSizeShort", false, [](Bytes& b) { Set32(b, DataEntry(b) + 4, 8); }},
      {"DataSizeHuge", false, [](Bytes& b) { Set32(b, DataEntry(b) + 4, 0xFFFFFFFF); }},
      {"DataRvaOutside", false, [](Bytes& b) { Set32(b, DataEntry(b), 0xFFFFFF00); }},
      {"ElfEmptyAfterIdent", true, cut(16)},
      {"ElfHeaderCut", true, cut(40)},
      {"ElfSectionTableCut", true, truncate(0.99)},
      {"ElfClassUnknown", true, [](Bytes& b) { b[4] = 3; }},
      {"ElfTableOffsetHuge", true, [](Bytes& b) { Set64(b, 0x28, 0xFFFFFFFFFFFFFF00ull); }},
      {"ElfEntrySizeZero", true, [](Bytes& b) { Set16(b, 0x3A, 0); }},
      {"ElfSectionCountHuge", true, [](Bytes& b) { Set16(b, 0x3C, 0xFFFE); }},
      {"ElfSectionCountZero", true, [](Bytes& b) { Set16(b, 0x3C, 0); }},
      {"ElfNamesIndexOutside", true, [](Bytes& b) { Set16(b, 0x3E, 0xFFF0); }},
      {"ElfNamesIndexExtended", true, [](Bytes& b) { Set16(b, 0x3E, 0xFFFF); }},
      {"ElfSectionRenamed", true,
       [](Bytes& b) {
         const char name[] = ".rsrc_version";
         // The section-name table, not the reader's own copy of the name.
         auto at = std::find_end(b.begin(), b.end(), name, name + sizeof name);
         ASSERT_NE(at, b.end());
         at[sizeof name - 2] = 'X';
       }},
  };
  for (const Corruption& c : block) {
    all.push_back(c);
    all.push_back({c.name, true, c.apply, c.readable});
  }
  return all;
}

void PrintTo(const Corruption& c, std::ostream* os) {
  *os << c.name;
}

class CorruptFile : public testing::TestWithParam<Corruption> {};

TEST_P(CorruptFile, YieldsEmptyTextOrTheIntactVersion) {
  const Corruption& c = GetParam();
  for (const std::string& source :
       c.elf ? std::vector<std::string>{CORVELLE_EXE}
             : std::vector<std::string>{Dll("one_table", "x86_64"), Dll("one_table", "i686")}) {
    const std::string intact = GetFileVersion(source);
    ASSERT_NE(intact, "") << source;
    Bytes bytes = ReadBytes(source);
    c.apply(bytes);
    ScratchFile file;
    file.Write(bytes);
    EXPECT_EQ(GetFileVersion(file.Path()), c.readable ? intact : "") << source;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CorruptFile, testing::ValuesIn(Corruptions()),
                         [](const auto& info) {
                           return std::string(info.param.elf ? "Elf_" : "Pe_") + info.param.name;
                         });

}  // namespace
