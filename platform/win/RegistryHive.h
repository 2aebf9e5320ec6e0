// The current user's registry hive: the text file user.reg of the Windows
// prefix, in the format that begins "WINE REGISTRY Version 2".
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinTypes.h"

namespace win {

// A value as Windows stores it: string types hold UTF-16LE units (with the
// terminating NUL that the hive's quoted form implies), other types their
// bytes.
struct RegistryValue {
  DWORD Type = REG_NONE;
  std::vector<std::uint8_t> Data;
};

// Key paths are relative to HKEY_CURRENT_USER, components split at
// backslashes; key and value names match whatever the letter case of a to z.
class RegistryHive {
 public:
  // Nothing when the text does not begin with the hive's first line. A later
  // line that cannot be read is skipped, as the compatibility layer's own
  // loader does, and the rest is kept.
  static std::optional<RegistryHive> Parse(std::string_view text);

  // False when some line was skipped; such a hive is never written back.
  bool EveryLineRead() const { return every_line_read_; }

  // A key exists when it or a key below it has a section.
  bool KeyExists(std::u16string_view keyPath) const;
  // The value of that name ("" is the default value "@") in the key's
  // sections, the last one when it is given more than once.
  const RegistryValue* FindValue(std::u16string_view keyPath, std::u16string_view name) const;

 private:
  struct Key {
    std::vector<std::u16string> path;
    std::vector<std::pair<std::u16string, RegistryValue>> values;
  };
  friend class HiveParser;
  std::vector<Key> keys_;
  bool every_line_read_ = true;
};

// $WINEPREFIX/user.reg, or ~/.wine/user.reg.
std::filesystem::path UserHivePath();

// Whether the hive file exists and its permissions let this user read it, and
// write it too when writable is asked for. The file's mode bits must grant it
// as well, so that a read-only hive stays read-only for the superuser.
bool HiveAllows(const std::filesystem::path& hive, bool writable);

// The hive file's text; nothing when it is missing or cannot be read.
std::optional<std::string> ReadHiveText(const std::filesystem::path& hive);

enum class HiveWrite {
  Written,
  Changed,  // the hive no longer held the text read, and was left as it was
  Failed,
};

// The hive as it was read, with an empty section for a new key appended,
// written to a new file that then replaces the hive, so that every line of
// the text stays as it was and a failure leaves the hive untouched. The new
// file lies beside the file that the hive's path leads to, so that a hive
// that is a link stays one, and takes that file's owner, group and mode; the
// folder's mode bits must allow the write, for the superuser too. The new
// section's lines end as the text's first line does.
class HiveRewrite {
 public:
  // Writes the new file; hiveText is the hive's text, which the caller has
  // parsed with every line read.
  HiveRewrite(const std::filesystem::path& hive, std::string hiveText, std::u16string_view keyPath);
  // Removes the new file unless it has replaced the hive.
  ~HiveRewrite();
  HiveRewrite(const HiveRewrite&) = delete;
  HiveRewrite& operator=(const HiveRewrite&) = delete;

  // Reads the hive again and lets the new file replace it only when it still
  // holds the text it had: another program (the compatibility layer's own
  // server among them) may have written it since. Failed also when the new
  // file could not be written.
  HiveWrite Commit();

 private:
  std::filesystem::path target_;
  std::string hive_text_;
  std::string temporary_;
};

// Writes hiveText with an empty section for keyPath appended: a HiveRewrite
// made and committed at once.
HiveWrite WriteHiveWithNewKey(const std::filesystem::path& hive, const std::string& hiveText,
                              std::u16string_view keyPath);

}  // namespace win
