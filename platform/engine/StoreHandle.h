// Private to the engine: the open SQLite file behind a connection, shared by
// the connection and the statements prepared on it (the last one closes it).
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"

struct sqlite3;

namespace engine {

struct Connection::Impl {
  ~Impl();
  std::filesystem::path folder;     // the table folder (or the dictionary's)
  std::filesystem::path storeFile;  // tables.sqlite, or the dictionary file
  sqlite3* db = nullptr;            // null when the folder holds no store

  // An Error from the connection's last SQLite failure, kLocked for a busy
  // store, `code` otherwise.
  [[noreturn]] void Fail(int code, int sqliteResult) const;
};

}  // namespace engine
