#include "platform/vcl/Registry.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/win/RegistryHive.h"
#include "platform/win/Utf16.h"

namespace {

bool WantsWrite(DWORD access) {
  return (access & KEY_WRITE & ~KEY_READ) != 0;
}

AnsiString JoinPath(const AnsiString& base, const AnsiString& key) {
  if (base.empty()) return key;
  if (key.empty()) return base;
  return base + "\\" + key;
}

bool IsString(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// The data as the ANSI functions of Windows hand it out: string types
// converted to 8-bit text (UTF-8 here), a trailing odd byte dropped.
std::optional<std::pair<DWORD, std::string>> QueryValue(const AnsiString& keyPath,
                                                        const AnsiString& name) {
  const auto text = win::ReadHiveText(win::UserHivePath());
  if (!text) return std::nullopt;
  const auto hive = win::RegistryHive::Parse(*text);
  if (!hive) return std::nullopt;
  const win::RegistryValue* value =
      hive->FindValue(win::Utf8ToUtf16(keyPath), win::Utf8ToUtf16(name));
  if (value == nullptr) return std::nullopt;
  const std::vector<std::uint8_t>& data = value->Data;
  if (!IsString(value->Type)) return std::pair{value->Type, std::string(data.begin(), data.end())};
  std::u16string units;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  }
  return std::pair{value->Type, win::Utf16ToUtf8(units)};
}

// How often the key is tried again when another program wrote the hive while
// it was being added; a hive that keeps changing gets no key.
constexpr int kCreateAttempts = 3;

// Whether the key is in the hive, or has been added to it when it was
// missing and may be created: only to a hive of which every line was read,
// since a skipped line might be the key's own section.
bool KeyIsInHive(const std::filesystem::path& hivePath, std::u16string_view keyPath,
                 bool mayCreate) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    const auto text = win::ReadHiveText(hivePath);
    if (!text) return false;
    const auto hive = win::RegistryHive::Parse(*text);
    if (!hive) return false;
    if (hive->KeyExists(keyPath)) return true;
    if (!mayCreate || !hive->EveryLineRead()) return false;
    const win::HiveWrite write = win::WriteHiveWithNewKey(hivePath, *text, keyPath);
    if (write != win::HiveWrite::Changed) return write == win::HiveWrite::Written;
  }
  return false;
}

}  // namespace

TRegistry::TRegistry(DWORD AAccess) : access_(AAccess) {}

TRegistry::~TRegistry() {
  CloseKey();
}

bool TRegistry::OpenKey(const AnsiString& Key, bool CanCreate) {
  const auto path = win::UserHivePath();
  if (!win::HiveAllows(path, WantsWrite(access_))) return false;
  const AnsiString full = JoinPath(current_path_, Key);
  if (!KeyIsInHive(path, win::Utf8ToUtf16(full), CanCreate && WantsWrite(access_))) return false;
  has_current_key_ = true;
  current_path_ = full;
  return true;
}

void TRegistry::CloseKey() {
  has_current_key_ = false;
  current_path_.clear();
}

void TRegistry::RestoreCurrentKey(bool hasKey, const AnsiString& path) {
  has_current_key_ = hasKey;
  current_path_ = hasKey ? path : AnsiString();
}

bool TRegistry::ValueExists(const AnsiString& Name) const {
  return GetDataSize(Name) >= 0;
}

int TRegistry::GetDataSize(const AnsiString& ValueName) const {
  if (!has_current_key_) return -1;
  const auto value = QueryValue(current_path_, ValueName);
  return value ? static_cast<int>(value->second.size()) : -1;
}

AnsiString TRegistry::ReadString(const AnsiString& Name) const {
  const int size = GetDataSize(Name);
  if (size <= 0) return AnsiString();
  // The data is read again, into room for the size just reported: it may
  // have changed or gone in between.
  const auto value = QueryValue(current_path_, Name);
  if (!value || value->second.size() > static_cast<std::size_t>(size)) {
    throw ERegistryException("Failed to get data for '" + Name + "'");
  }
  if (value->first != REG_SZ && value->first != REG_EXPAND_SZ) {
    throw ERegistryException("Invalid data type for '" + Name + "'");
  }
  const std::string& data = value->second;
  return data.substr(0, data.find('\0'));
}

TRegIniFile::TRegIniFile(const AnsiString& FileName, DWORD AAccess) : TRegistry(AAccess) {
  OpenKey(FileName, true);
}

AnsiString TRegIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident,
                                   const AnsiString& Default) {
  if (!HasCurrentKey()) return Default;
  const AnsiString outer = CurrentPath();
  if (!OpenKey(Section, false)) return Default;
  // The section is left again however the read ends.
  struct Restore {
    TRegIniFile& self;
    const AnsiString& path;
    ~Restore() { self.RestoreCurrentKey(true, path); }
  } restore{*this, outer};
  return ValueExists(Ident) ? TRegistry::ReadString(Ident) : Default;
}
