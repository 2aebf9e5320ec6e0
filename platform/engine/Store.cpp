#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/Settings.h"
#include "platform/engine/StoreHandle.h"
#include "platform/win/FileAccess.h"

namespace engine {
namespace {

// Whether the store may be written: the file and its folder (where the
// journal goes) by their mode bits too, so that a store its owner made
// read-only is not written by the superuser either.
bool StoreWritable(const std::filesystem::path& file) {
  return win::ModeAllows(file, true) && win::ModeAllows(file.parent_path(), true);
}

}  // namespace

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) return FileIdentity{status.st_dev, status.st_ino};
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
  throw Error(kStoreFailed,
              "The table store " + Quoted(file) + " cannot be opened: " + std::strerror(errno));
}

Store::Store(std::filesystem::path path, FileIdentity opened)
    : file(std::move(path)), identity(opened), lockWait(LockWait()) {
  const int mode = StoreWritable(file) ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  int result = sqlite3_open_v2(file.c_str(), &db, mode, nullptr);
  if (result != SQLITE_OK) {
    std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    sqlite3_close_v2(db);
    throw Error(kStoreFailed, "The table store " + Quoted(file) + " cannot be opened: " + reason);
  }
  sqlite3_extended_result_codes(db, 1);
  // A missing column must fail the statement, not turn into a text literal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_busy_timeout(db, static_cast<int>(lockWait.count()));
}

Store::~Store() {
  sqlite3_close_v2(db);
}

Error Store::Failure(int code, int sqliteResult, const std::string& reason) const {
  const int primary = sqliteResult & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    return Error(kLocked, "The table store " + Quoted(file) +
                              " is locked by another program; gave up after waiting " +
                              std::to_string(lockWait.count()) + " milliseconds (" + reason + ")");
  }
  if (primary == SQLITE_READONLY) {
    return Error(code, "The table store " + Quoted(file) +
                           " is read-only: the file or its folder may not be written (" + reason +
                           ")");
  }
  return Error(code, "The statement failed on the table store " + Quoted(file) + ": " + reason);
}

void Store::Fail(int code, int sqliteResult) const {
  throw Failure(code, sqliteResult, sqlite3_errmsg(db));
}

}  // namespace engine
