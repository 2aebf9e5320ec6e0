// Private to the engine: an open SQLite file, shared by the connection that
// opened it and the statements prepared on it (the last one closes it), and
// the connection, which opens its store anew when the file at the store's
// path is another one.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"

struct sqlite3;

namespace engine {

// The path in single quotes, as the engine's texts name files.
std::string Quoted(const std::filesystem::path& path);

// The file that a path names at one moment.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// What `file` names now; nullopt when nothing is there.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

// One SQLite file, opened for reading only when it may not be written.
struct Store {
  // Opens `file`, which was `identity` just before; never creates one.
  Store(std::filesystem::path file, FileIdentity identity);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The Error for a failure of this store with SQLite's `reason`: kLocked
  // for a busy store, `code` otherwise.
  Error Failure(int code, int sqliteResult, const std::string& reason) const;
  // The same for the store's last SQLite failure, thrown.
  [[noreturn]] void Fail(int code, int sqliteResult) const;

  std::filesystem::path file;
  FileIdentity identity;
  std::chrono::milliseconds lockWait;  // how long its statements wait for a lock
  sqlite3* db = nullptr;
};

struct Connection::Impl {
  // The store of the folder or the dictionary file as it is now: opened when
  // none is open, and opened anew when the file at its path is not the one
  // that is open. Fails as a connect does when the file is missing.
  std::shared_ptr<Store> Current();
  // Opens the file that was `identity` just before; fails as above when there
  // was none.
  std::shared_ptr<Store> Open(std::optional<FileIdentity> identity) const;

  std::filesystem::path folder;     // the table folder (or the dictionary's)
  std::filesystem::path storeFile;  // tables.sqlite, or the dictionary file
  bool dictionary = false;
  std::string userName;          // of a dictionary's login
  std::string passwordHash;      // the user's hash that the login was checked on
  std::shared_ptr<Store> store;  // null while none is open
};

}  // namespace engine
