/*
 * Parses registry hives in Wine's text format and checks the keys, types and raw bytes that come
 * out. One hive is a file made by Wine's own tool; the others are written out here to reach rarer
 * escapes and damaged lines. A wrong header makes Parse return nothing, while a bad line further
 * down is skipped and reported through EveryLineRead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/win/RegistryHive.h"

namespace {

using win::RegistryHive;
using Bytes = std::vector<std::uint8_t>;

// The bytes a string value holds: each unit low byte first, then a two-byte terminator, so "A"
// gives 41 00 00 00.
Bytes Utf16Z(std::u16string_view text) {
  Bytes out;
  for (const char16_t u : text) out.push_back(u & 0xFF), out.push_back(u >> 8);
  out.push_back(0), out.push_back(0);
  return out;
}

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string,
// which Parse refuses, so the fixture's SetUp fails instead of going on with no data.
std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Made with the compatibility layer's own tool:
//   reg add HKCU\Software\Medisoft /v "Root Data Path" /t REG_SZ /d c:\medidata
// and likewise the other values checked here.
class WineHive : public testing::Test {
 protected:
  void SetUp() override {
    parsed = RegistryHive::Parse(ReadFile(WINE_HIVE));
    ASSERT_TRUE(parsed.has_value());
  }
  // Always returns something to refer to: a missing value marks the test as failed and yields an
  // empty one, static so that the reference outlives the call, and the remaining checks can still
  // run.
  const win::RegistryValue& Value(std::u16string_view key, std::u16string_view name) {
    const win::RegistryValue* value = parsed->FindValue(key, name);
    EXPECT_NE(value, nullptr);
    static const win::RegistryValue none;
    return value != nullptr ? *value : none;
  }
  std::optional<RegistryHive> parsed;
};

TEST_F(WineHive, ReadsEveryValueType) {
  const auto& root = Value(u"Software\\Medisoft", u"Root Data Path");
  EXPECT_EQ(root.Type, REG_SZ);
  EXPECT_EQ(root.Data, Utf16Z(u"c:\\medidata"));
  const auto& expand = Value(u"Software\\Medisoft", u"Expand");
  EXPECT_EQ(expand.Type, REG_EXPAND_SZ);
  EXPECT_EQ(expand.Data, Utf16Z(u"%USERPROFILE%\\data"));
  const auto& multi = Value(u"Software\\Medisoft", u"Multi");
  EXPECT_EQ(multi.Type, REG_MULTI_SZ);
  // The length has to be given because the text contains NULs. The four units are a, NUL, b, NUL;
  // Utf16Z adds the NUL that closes the list, ten bytes in all.
  EXPECT_EQ(multi.Data, Utf16Z(std::u16string_view(u"a\0b\0", 4)));
  const auto& number = Value(u"Software\\Medisoft", u"Number");
  EXPECT_EQ(number.Type, REG_DWORD);
  EXPECT_EQ(number.Data, (Bytes{10, 0, 0, 0}));
  const auto& binary = Value(u"Software\\Medisoft", u"Binary");  // over two lines
  EXPECT_EQ(binary.Type, REG_BINARY);
  // The bytes 1 to 0x28, forty of them, so a byte lost or doubled where the line is continued
  // would show.
  Bytes counting;
  for (std::uint8_t b = 1; b <= 0x28; ++b) counting.push_back(b);
  EXPECT_EQ(binary.Data, counting);
  const auto& quad = Value(u"Software\\Medisoft\\Sub Key", u"Q");
  EXPECT_EQ(quad.Type, 0xBu);
  EXPECT_EQ(quad.Data, (Bytes{5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Value(u"Software\\Medisoft", u"Empty").Data, Utf16Z(u""));
  // An empty name stands for the key's default value.
  EXPECT_EQ(Value(u"Software\\Medisoft", u"").Data, Utf16Z(u"default"));
}

TEST_F(WineHive, DecodesEscapesAndMatchesNamesWithoutCase) {
  const auto& value = Value(u"SOFTWARE\\medisoft", u"caf\u00e9 \"QUOTED\"");
  EXPECT_EQ(value.Data, Utf16Z(u"Z\u00fcrich \\ end"));
  EXPECT_NE(parsed->FindValue(u"software\\MEDISOFT", u"root data path"), nullptr);
  // Names must match in full, so the start of one finds nothing, and a value is looked up in its
  // own key only, not in the keys below.
  EXPECT_EQ(parsed->FindValue(u"Software\\Medisoft", u"Root Data"), nullptr);
  EXPECT_EQ(parsed->FindValue(u"Software", u"Root Data Path"), nullptr);
}

TEST_F(WineHive, KnowsKeysByTheirSectionsAndThoseBelow) {
  EXPECT_TRUE(parsed->KeyExists(u"software"));
  EXPECT_TRUE(parsed->KeyExists(u"Software\\Microsoft"));  // only sections below it
  EXPECT_TRUE(parsed->KeyExists(u"Software\\Medisoft\\SUB KEY"));
  // The text Software\Medi begins Software\Medisoft, but a key has to match up to a backslash or
  // the end.
  EXPECT_FALSE(parsed->KeyExists(u"Software\\Medi"));
  EXPECT_FALSE(parsed->KeyExists(u"Software\\Medisoft\\Sub Key\\Deeper"));
}

TEST(HiveParse, ReadsTheOtherEscapesAndForms) {
  const auto hive = RegistryHive::Parse(
      "WINE REGISTRY Version 2\r\n"
      ";; comment\n"
      "#arch=win64\n"
      "\n"
      "[Software\\\\A\\]B] 1234\n"
      "#time=1d9\n"
      "#class=\"x\"\n"
      "\"e\"=\"\\a\\b\\e\\f\\n\\r\\t\\v\\0\\101\\x41\\x263a\\x1F600\\q\"\n"
      "\"utf8\"=\"Gr\xC3\xBC\xC3\x9F\"\n"
      "\"bin\"=hex(2):41,00,\\\n"
      "   42 , 00 ,\\\n"
      "  00,00\n"
      "\"none\"=hex:\n"
      "\"sz0\"=hex(1):\n"
      "\"short\"=dword:a\n"
      "[Software\\\\A\\]B]\n"
      "\"sz0\"=\"later\"\n");
  ASSERT_TRUE(hive.has_value());
  EXPECT_TRUE(hive->KeyExists(u"software\\a]b"));
  // \x takes at most four hex digits, so \x1F600 becomes U+1F60 followed by the character 0. \101
  // is octal for A, \x41 is A as well, and the unknown \q keeps just its q. With the NUL in the
  // middle counted that makes 15 units, which is why the length is passed.
  EXPECT_EQ(hive->FindValue(u"Software\\A]B", u"e")->Data,
            Utf16Z(std::u16string_view(u"\a\b\x1b\f\n\r\t\v\0AA\u263a\u1f60"
                                       u"0q",
                                       15)));
  EXPECT_EQ(hive->FindValue(u"Software\\A]B", u"utf8")->Data, Utf16Z(u"Gr\u00fc\u00df"));
  const auto* bin = hive->FindValue(u"Software\\A]B", u"bin");
  // The number in hex(2) is the value's type. Its bytes 41 00 42 00 00 00 are spread over three
  // lines with blanks around them, and still join up to AB and its terminator.
  EXPECT_EQ(bin->Type, REG_EXPAND_SZ);
  EXPECT_EQ(bin->Data, Utf16Z(u"AB"));
  EXPECT_TRUE(hive->FindValue(u"Software\\A]B", u"none")->Data.empty());
  EXPECT_EQ(hive->FindValue(u"Software\\A]B", u"sz0")->Data, Utf16Z(u"later"));  // last wins
  // Fewer than eight digits are allowed: a is 10, stored low byte first. It also shows that
  // opening the same section again adds to the key and does not clear it.
  EXPECT_EQ(hive->FindValue(u"Software\\A]B", u"short")->Data, (Bytes{10, 0, 0, 0}));
}

// Covers blanks and tabs around "=", text after a section's number, the str: prefix, and @ as the
// name of the default value.
TEST(HiveParse, AcceptsWhatTheCompatibilityLayerAccepts) {
  const auto hive = RegistryHive::Parse(
      "WINE REGISTRY Version 2\n"
      "[Software\\\\Medisoft] 1700000000 any text\n"
      "\"a\" \t= \t\"spaced\"\n"
      "\"b\"=str:\"plain\"\n"
      "@ = dword:00000001\n"
      "[Software\\\\Other]12x\n");
  ASSERT_TRUE(hive.has_value());
  // Without this a form that was merely skipped could go unnoticed wherever no value is checked.
  EXPECT_TRUE(hive->EveryLineRead());
  EXPECT_EQ(hive->FindValue(u"Software\\Medisoft", u"a")->Data, Utf16Z(u"spaced"));
  const auto* plain = hive->FindValue(u"Software\\Medisoft", u"b");
  EXPECT_EQ(plain->Type, REG_SZ);
  EXPECT_EQ(plain->Data, Utf16Z(u"plain"));
  EXPECT_EQ(hive->FindValue(u"Software\\Medisoft", u"")->Data, (Bytes{1, 0, 0, 0}));
  EXPECT_TRUE(hive->KeyExists(u"Software\\Other"));
}

class NotAHive : public testing::TestWithParam<const char*> {};

TEST_P(NotAHive, DoesNotParse) {
  EXPECT_FALSE(RegistryHive::Parse(GetParam()).has_value()) << GetParam();
}

// The first line must match from its first character: even one blank before the right header is
// refused.
INSTANTIATE_TEST_SUITE_P(Table, NotAHive,
                         testing::Values("", "WINE REGISTRY Version 1\n", "REGEDIT4\n[Software]\n",
                                         " WINE REGISTRY Version 2\n[Software]\n"));

// A line that cannot be read is skipped and the hive read on: the value of
// Software\Medisoft still reads back, and so does the value before the bad
// line, but the hive tells that a line was skipped.
class BadLine : public testing::TestWithParam<std::string> {};

// Backslashes are doubled twice, once for C++ and once for the hive, so the four before x are two
// in the hive text and one in the value, c:\x.
const char kOther[] = "[Software\\\\Other] 1\n\"kept\"=\"yes\"\n";
const char kMedisoft[] = "[Software\\\\Medisoft] 2\n\"Root Data Path\"=\"c:\\\\x\"\n";

// The bad line as the last line of another key, before Software\Medisoft.
std::string InOtherKey(const std::string& bad) {
  // The newline ends the bad line, so Medisoft's section starts on a line of its own, unless the
  // bad text ends in a backslash that continues it.
  return "WINE REGISTRY Version 2\n" + std::string(kOther) + bad + "\n" + kMedisoft;
}
// The bad line at the very end.
std::string AtEnd(const std::string& bad) {
  // No newline follows, so the hive stops in the middle of the bad line, as a file cut short
  // would.
  return "WINE REGISTRY Version 2\n" + std::string(kOther) + kMedisoft + bad;
}

TEST_P(BadLine, IsSkippedAndTheRestKept) {
  const auto hive = RegistryHive::Parse(GetParam());
  ASSERT_TRUE(hive.has_value());
  // Parse still succeeds for a damaged hive, so this flag is the only sign that something was left
  // out.
  EXPECT_FALSE(hive->EveryLineRead());
  const win::RegistryValue* root = hive->FindValue(u"Software\\Medisoft", u"Root Data Path");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Data, Utf16Z(u"c:\\x"));
  EXPECT_NE(hive->FindValue(u"Software\\Other", u"kept"), nullptr);
  // The bad lines use the name a, under Other or at the end under Medisoft, so neither key may
  // have gained it, not even with part of its data.
  EXPECT_EQ(hive->FindValue(u"Software\\Other", u"a"), nullptr);
  EXPECT_EQ(hive->FindValue(u"Software\\Medisoft", u"a"), nullptr);
}

// The parameters are std::string, not const char*, because the first case holds 300 NUL characters
// and would otherwise end at the first. A value before any section, or after a section line that
// cannot be read, belongs to no key and must not slip into the previous one.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLine,
    testing::Values(
        AtEnd(std::string(300, '\0')),  // what a crash can leave behind
        AtEnd("\"a\"=\"cut off"), AtEnd("\"a\"=hex:01,\\"), InOtherKey("\"a\"=\"cut off"),
        "WINE REGISTRY Version 2\n\"a\"=\"before any key\"\n" + std::string(kOther) + kMedisoft,
        InOtherKey("\"b\"=hex:01,02,\n  03,04"),  // the "\" missing: b has 01,02
        InOtherKey("[Software\n\"a\"=\"of no key\""), InOtherKey("\"a\"=\"x\" junk"),
        InOtherKey("\"a\"=\"ends in \\"), InOtherKey("\"a\"=\"\\xZ\""), InOtherKey("\"a\""),
        InOtherKey("a=\"unquoted name\""), InOtherKey("\"a\"=unknown:1"),
        InOtherKey("\"a\"=dword:"), InOtherKey("\"a\"=dword:123456789"),
        InOtherKey("\"a\"=dword:12 34"), InOtherKey("\"a\"=hex:01,zz"), InOtherKey("\"a\"=hex:123"),
        InOtherKey("\"a\"=hex:01,\\ 02"), InOtherKey("\"a\"=hex(:01"),
        InOtherKey("\"a\"=hex(123456789):01"), InOtherKey("\"a\"=str(2)\"x\""),
        InOtherKey("\"a\"=str():\"x\""), InOtherKey("\"a\"=hex:01,\\\n  02,\\\n  zz"),
        // the next section taken for the rest of a byte list: read on its own
        InOtherKey("\"a\"=hex:01,\\")));

}  // namespace
