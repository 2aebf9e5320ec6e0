// The registry reader over the current user's hive (HKEY_CURRENT_USER).
// Every read goes to the hive file anew, so a change made by another program
// shows at once.
#pragma once

#include "platform/vcl/SysUtils.h"
#include "platform/win/WinTypes.h"

class TRegistry {
 public:
  // KEY_ALL_ACCESS asks for a hive that this user may read and write; any
  // lesser right only for one that he may read.
  explicit TRegistry(DWORD AAccess = KEY_ALL_ACCESS);
  virtual ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  DWORD Access() const { return access_; }
  bool HasCurrentKey() const { return has_current_key_; }
  // The current key's path below the root, empty when there is none.
  const AnsiString& CurrentPath() const { return current_path_; }

  // Makes Key (relative to the current key, or to the root when there is
  // none) the current key. When it is missing and CanCreate, it is created as
  // an empty key of the hive, which must exist and have been read without a
  // line skipped. False when it can be neither opened nor created; the
  // current key is then unchanged.
  bool OpenKey(const AnsiString& Key, bool CanCreate);
  void CloseKey();

  bool ValueExists(const AnsiString& Name) const;
  // The size of the value's data in bytes (strings as UTF-8, with their
  // NULs); -1 when the value or the current key is missing.
  int GetDataSize(const AnsiString& ValueName) const;
  // The text of a REG_SZ or REG_EXPAND_SZ value up to its first NUL; empty
  // text for empty data. Raises ERegistryException "Failed to get data for
  // '%s'" when the data cannot be read, "Invalid data type for '%s'" for
  // another type.
  AnsiString ReadString(const AnsiString& Name) const;

 protected:
  // Puts back a current key saved from HasCurrentKey() and CurrentPath().
  void RestoreCurrentKey(bool hasKey, const AnsiString& path);

 private:
  DWORD access_;
  bool has_current_key_ = false;
  AnsiString current_path_;
};

// The registry as sections and idents: a section is a subkey of the current
// key.
class TRegIniFile : public TRegistry {
 public:
  // Opens FileName, a key path below HKEY_CURRENT_USER, creating it when
  // missing; holds no current key when that fails.
  explicit TRegIniFile(const AnsiString& FileName, DWORD AAccess = KEY_ALL_ACCESS);

  // The string value Ident of the subkey Section (opened, never created);
  // Default when the subkey cannot be opened or has no such value.
  AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident,
                        const AnsiString& Default);
  using TRegistry::ReadString;
};
