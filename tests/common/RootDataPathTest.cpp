/*
 * Writes registry hive files as text into a temporary prefix and checks what GetRootDataPath makes
 * of the value Root Data Path under Software\Medisoft. A non-empty text comes back with its ASCII
 * letters in upper case and a closing backslash, a missing value as empty text, and filled data of
 * another type raises ERegistryException. Several tests rewrite the hive between calls, so a
 * result has to come from the file as it then stands. The last test goes through TRegIniFile and
 * TRegistry directly.
 */
#include "TempPrefix.h"
#include "common/Quorvant.h"
#include "platform/vcl/Registry.h"

using namespace corvelle_test;

namespace {

using RootDataPath = TempPrefix;

// Text ends at its first NUL, so c:\data\0d:\other gives only C:\DATA\. The bytes of hex(1) and
// hex(2) are UTF-16 little-endian: 63,00,3a,00 is c:, which becomes C:\. Data of no bytes yields
// empty text even in the types hex: and hex(4):, which are not text.
TEST_F(RootDataPath, ValueKinds) {
  const std::pair<std::string, std::string> cases[] = {
      {"\"c:\\\\medidata\"", "C:\\MEDIDATA\\"},
      {"str(2):\"%MEDIDATA%\\\\root\"", "%MEDIDATA%\\ROOT\\"},  // not expanded
      {"\"\"", ""},
      {"hex(1):", ""},
      {"hex:", ""},
      {"hex(4):", ""},
      {"\"c:\\\\data\\0d:\\\\other\"", "C:\\DATA\\"},
      {"\"d:\\\\Caf\\xe9 Z\\xfcrich\"", "D:\\CAF\xC3\xA9 Z\xC3\xBCRICH\\"},
      {"\"d:\\\\Gr\xC3\xBC\xC3\x9F\"", "D:\\GR\xC3\xBC\xC3\x9F\\"},  // raw UTF-8 in the hive
      {"hex(2):63,00,3a,00,5c,00,78,00,00,00", "C:\\X\\"},
      {"hex(1):63,00,3a,00", "C:\\"},  // no NUL at all
  };
  for (const auto& [data, expected] : cases) {
    WriteValue(data);
    EXPECT_EQ(GetRootDataPath(), expected) << data;
  }
}

TEST_F(RootDataPath, OtherTypesFailWithInvalidDataType) {
  for (const char* data :
       {"dword:0000000a", "hex:01,02", "str(7):\"a\\0b\\0\"", "hex(b):05,00,00,00,00,00,00,00"}) {
    WriteValue(data);
    try {
      GetRootDataPath();
      // Reached only when the call returns; without it a call that throws nothing would pass.
      ADD_FAILURE() << data;
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), "Invalid data type for 'Root Data Path'") << data;
      EXPECT_EQ(e.ClassName(), "ERegistryException");
    }
  }
}

TEST_F(RootDataPath, NothingRecordedYieldsEmptyText) {
  EXPECT_EQ(GetRootDataPath(), "");  // no hive at all
  EXPECT_FALSE(std::filesystem::exists(Hive()));
  // Near misses: the right value name under another key, then a shorter value name under the right
  // key.
  WriteHive(std::string(kHiveHeader) + "\n[Software\\\\Other] 1\n\"Root Data Path\"=\"c:\\\\x\"\n");
  EXPECT_EQ(GetRootDataPath(), "");
  WriteHive(std::string(kHiveHeader) + "\n[Software\\\\Medisoft] 1\n\"Root Data\"=\"c:\\\\x\"\n");
  EXPECT_EQ(GetRootDataPath(), "");
  WriteHive(std::string(kHiveHeader) +
            "\n[Software\\\\Medisoft\\\\Deeper] 1\n\"Root Data Path\"=\"c:\\\\x\"\n");
  EXPECT_EQ(GetRootDataPath(), "");  // the subkey exists only through its child
}

TEST_F(RootDataPath, NamesMatchWithoutRegardToCase) {
  WriteHive(std::string(kHiveHeader) +
            "\n[SOFTWARE\\\\medisoft] 1\n\"ROOT DATA path\"=\"c:\\\\x\"\n");
  EXPECT_EQ(GetRootDataPath(), "C:\\X\\");
}

TEST_F(RootDataPath, ReadsTheCompatibilityLayersOwnHive) {
  std::filesystem::copy_file(WINE_HIVE, Hive());
  EXPECT_EQ(GetRootDataPath(), "C:\\MEDIDATA\\");
}

TEST_F(RootDataPath, SeesAChangeAtTheNextCall) {
  WriteValue("\"c:\\\\one\"");
  EXPECT_EQ(GetRootDataPath(), "C:\\ONE\\");
  WriteValue("\"c:\\\\two\"");
  EXPECT_EQ(GetRootDataPath(), "C:\\TWO\\");
}

TEST_F(RootDataPath, ReadOnlyHiveOrCutValueYieldsEmptyTextAndStaysAsItWas) {
  WriteValue("\"c:\\\\x\"");
  // The hive can still be read in this mode, yet the path comes back empty: getting it needs a
  // hive that may be written.
  chmod(Hive().c_str(), 0444);
  EXPECT_EQ(GetRootDataPath(), "");
  chmod(Hive().c_str(), 0644);
  const std::string cut =
      std::string(kHiveHeader) + "[Software\\\\Medisoft]\n\"Root Data Path\"=\"c:\\\\x\n";
  WriteHive(cut);
  EXPECT_EQ(GetRootDataPath(), "");
  EXPECT_EQ(HiveText(), cut);
}

// Lines that the compatibility layer's loader reads, or skips and reads on.
TEST_F(RootDataPath, ReadsTheValuePastOtherLinesOfTheHive) {
  const std::string medisoft = "[Software\\\\Medisoft] 1700000000\n\"Root Data Path\"=";
  const std::string hives[] = {
      std::string(kHiveHeader) + medisoft + "\"c:\\\\x\"\n" + std::string(512, '\0'),
      std::string(kHiveHeader) + "\"stray\"=\"before any key\"\n" + medisoft + "\"c:\\\\x\"\n",
      std::string(kHiveHeader) + "[Software\\\\Other] 1\n\"a\"=\"cut off\n" + medisoft +
          "\"c:\\\\x\"\n",
      std::string(kHiveHeader) + medisoft + " \"c:\\\\x\"\n",
      std::string(kHiveHeader) + medisoft + "str:\"c:\\\\x\"\n",
      std::string(kHiveHeader) +
          "[Software\\\\Medisoft] 1700000000 junk\n\"Root Data Path\"=\"c:\\\\x\"\n",
  };
  for (const std::string& hive : hives) {
    WriteHive(hive);
    EXPECT_EQ(GetRootDataPath(), "C:\\X\\") << hive;
    // None of these hives has a section [Software] of its own, and none is added: the file stays
    // byte for byte as it was.
    EXPECT_EQ(HiveText(), hive);
  }
}

TEST_F(RootDataPath, ReaderReportsUtf8SizesAndHoldsNoKeyWithoutHive) {
  {
    TRegIniFile registry("Software");
    EXPECT_FALSE(registry.HasCurrentKey());  // no hive, and none is made
    EXPECT_EQ(registry.ReadString("Medisoft", "Root Data Path", "fallback"), "fallback");
  }
  WriteValue("\"c:\\\\caf\\xe9\"");
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("Software\\Medisoft", false));
  EXPECT_EQ(registry.GetDataSize("Root Data Path"), 9);  // "c:\\caf\xC3\xA9" and its NUL
  EXPECT_EQ(registry.GetDataSize("Missing"), -1);
  // A failed OpenKey leaves the key opened before it current.
  EXPECT_FALSE(registry.OpenKey("Nope", false));
  EXPECT_EQ(registry.CurrentPath(), "Software\\Medisoft");
}

}  // namespace
