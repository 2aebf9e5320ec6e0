/*
 * Reads version resources from fixture DLLs through GetFileVersionInfoSizeA, GetFileVersionInfoA
 * and VerQueryValueA, and checks strings, binary values and refusals. VersionData asks for the
 * size, then fills a buffer of that size, and lookups point into what that buffer yields, so it
 * has to outlive them. Query turns a lookup into text, with a marker for failure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "VersionFixtures.h"
#include "platform/win/VersionInfo.h"

using namespace corvelle_test;

namespace {

std::vector<char> VersionData(const std::string& file) {
  // Starts nonzero so that the check below proves the size call wrote 0 here.
  DWORD handle = 7;
  const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
  EXPECT_EQ(handle, 0u);
  std::vector<char> data(size);
  EXPECT_TRUE(GetFileVersionInfoA(file.c_str(), 0, size, data.data()));
  return data;
}

// The string at the path, or "<none>" when the lookup fails.
std::string Query(std::vector<char>& data, const char* path) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(data.data(), path, &value, &length)) return "<none>";
  return static_cast<const char*>(value);
}

TEST(VerQueryValueA, MatchesKeysWholeWithoutRegardToCase) {
  auto data = VersionData(Dll("one_table", "x86_64"));
  EXPECT_EQ(Query(data, "StringFileInfo\\040904E4\\FileVersion"), "1.2.3.4");
  // Doubled, leading and trailing backslashes are skipped, while the next two lookups show that a
  // key one letter short or long does not match.
  EXPECT_EQ(Query(data, "\\stringfileinfo\\\\040904e4\\FILEVERSION\\"), "1.2.3.4");
  EXPECT_EQ(Query(data, "StringFileInfo\\040904E4\\FileVers"), "<none>");
  EXPECT_EQ(Query(data, "StringFileInfo\\040904E4\\FileVersionX"), "<none>");
  EXPECT_EQ(Query(data, "StringFileInfo\\040904B0\\FileVersion"), "<none>");
}

TEST(VerQueryValueA, GivesStringsAsUtf8AndKeepsEarlierResults) {
  auto data = VersionData(Dll("one_table", "i686"));
  void* company = nullptr;
  UINT length = 0;
  ASSERT_TRUE(
      VerQueryValueA(data.data(), "StringFileInfo\\040904E4\\CompanyName", &company, &length));
  void* version = nullptr;
  ASSERT_TRUE(
      VerQueryValueA(data.data(), "StringFileInfo\\040904E4\\FileVersion", &version, &length));
  // Read only after the second lookup, so a conversion buffer reused between calls would show up
  // here as the wrong text.
  EXPECT_STREQ(static_cast<const char*>(company), "Caf\xC3\xA9 Software");
  EXPECT_STREQ(static_cast<const char*>(version), "1.2.3.4");
  // Seven characters and the terminating NUL.
  EXPECT_EQ(length, 8u);
}

TEST(VerQueryValueA, GivesBinaryValuesAsStored) {
  auto data = VersionData(Dll("one_table", "x86_64"));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\", &value, &length));
  // Thirteen DWORDs of 4 bytes, which is why the copy below has 13 elements.
  ASSERT_EQ(length, 52u);  // VS_FIXEDFILEINFO
  DWORD fixed[13];
  std::memcpy(fixed, value, sizeof fixed);
  EXPECT_EQ(fixed[0], 0xFEEF04BDu);
  EXPECT_EQ(fixed[2], 0x00010002u);  // 1.2
  EXPECT_EQ(fixed[3], 0x00030004u);  // .3.4
  ASSERT_TRUE(VerQueryValueA(data.data(), "VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 4u);
  WORD translation[2];
  std::memcpy(translation, value, sizeof translation);
  EXPECT_EQ(translation[0], 0x0409);
  // 1252 is 0x04E4, so the pair 0x0409, 0x04E4 spells the string table's key 040904E4.
  EXPECT_EQ(translation[1], 1252);
}

TEST(VerQueryValueA, FindsNothingInZeroBytes) {
  std::vector<char> data(256, '\0');
  void* value = nullptr;
  UINT length = 0;
  EXPECT_FALSE(
      VerQueryValueA(data.data(), "StringFileInfo\\040904E4\\FileVersion", &value, &length));
  EXPECT_FALSE(VerQueryValueA(data.data(), "\\", &value, &length));
}

TEST(GetFileVersionInfoA, LeavesATooSmallBufferAlone) {
  const std::string file = Dll("one_table", "x86_64");
  const DWORD size = GetFileVersionInfoSizeA(file.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> data(size, 'x');
  EXPECT_FALSE(GetFileVersionInfoA(file.c_str(), 0, size - 1, data.data()));
  EXPECT_EQ(data, std::vector<char>(size, 'x'));
  // The buffer length is ample this time, so the call has to fail for want of a version resource,
  // again without writing.
  EXPECT_FALSE(GetFileVersionInfoA(Dll("no_version", "x86_64").c_str(), 0, size, data.data()));
  EXPECT_EQ(data, std::vector<char>(size, 'x'));
}

TEST(GetFileVersionInfoSizeA, IsZeroWithoutVersionResource) {
  EXPECT_EQ(GetFileVersionInfoSizeA(Dll("no_version", "i686").c_str(), nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA("", nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
  // Reading this device never reaches an end, so the call must give up without trying to read the
  // whole file.
  EXPECT_EQ(GetFileVersionInfoSizeA("/dev/zero", nullptr), 0u);
}

}  // namespace
