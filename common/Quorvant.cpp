/*
 * Looks up a file's version text and the recorded root data path, the latter passed on in the form
 * that NormalizePath builds.
 */
#include "common/Quorvant.h"

#include <memory>
#include <vector>

#include "platform/vcl/Registry.h"
#include "platform/win/VersionInfo.h"

AnsiString GetFileVersion(const AnsiString& FileName) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(FileName.c_str(), &handle);
  if (size == 0) return AnsiString();
  std::vector<char> buffer(size, '\0');
  GetFileVersionInfoA(FileName.c_str(), 0, size, buffer.data());
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(buffer.data(), "StringFileInfo\\040904E4\\FileVersion", &value, &length) ||
      value == nullptr) {
    return AnsiString();
  }
  // The value points into the buffer, so the text is copied out before the buffer is freed.
  return AnsiString(static_cast<const char*>(value));
}

AnsiString GetRootDataPath() {
  const auto registry = std::make_unique<TRegIniFile>("Software");
  AnsiString result = registry->ReadString("Medisoft", "Root Data Path", "");
  if (!result.empty()) result = NormalizePath(result);
  return result;
}

AnsiString NormalizePath(const AnsiString& Path) {
  AnsiString result = Path;
  // The empty check comes first because back() needs a character. As an example, "c:\data" becomes
  // "C:\DATA\".
  if (!result.empty() && result.back() != '\\') result += '\\';
  return UpperCase(result);
}
