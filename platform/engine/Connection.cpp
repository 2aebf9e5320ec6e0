#include <sqlite3.h>

#include <system_error>

#include "platform/engine/Dictionary.h"
#include "platform/engine/Settings.h"
#include "platform/engine/StoreHandle.h"
#include "platform/win/AsciiText.h"
#include "platform/win/FileAccess.h"
#include "platform/win/WindowsPath.h"

namespace engine {
namespace {

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// Whether the store may be written: the file and its folder (where the
// journal goes) by their mode bits too, so that a store its owner made
// read-only is not written by the superuser either.
bool StoreWritable(const std::filesystem::path& file) {
  return win::ModeAllows(file, true) && win::ModeAllows(file.parent_path(), true);
}

// Opens an existing SQLite file, for reading only when it may not be written;
// never creates one.
sqlite3* OpenStore(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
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
  sqlite3_busy_timeout(db, static_cast<int>(LockWait().count()));
  return db;
}

void CheckServerTypes(unsigned serverTypes) {
  // No bits at all asks for the engine's default, which is what it has.
  if (serverTypes != 0 && (serverTypes & kLocalServer) == 0) {
    throw Error(kNoRemoteServer,
                "No remote server: this machine has no Advantage Database Server, and the "
                "connection's server types do not allow local access");
  }
}

void CheckLogin(const Connection::Impl& store, const std::string& userName,
                const std::string& password) {
  sqlite3_stmt* statement = nullptr;
  int result =
      sqlite3_prepare_v2(store.db, "SELECT PasswordHash FROM DictionaryUsers WHERE UserName = ?",
                         -1, &statement, nullptr);
  if (result != SQLITE_OK) store.Fail(kStoreFailed, result);
  sqlite3_bind_text(statement, 1, userName.data(), static_cast<int>(userName.size()),
                    SQLITE_TRANSIENT);
  result = sqlite3_step(statement);
  std::string hash;
  if (result == SQLITE_ROW) {
    hash = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) store.Fail(kStoreFailed, result);
  // An unknown user and a wrong password read the same, so neither is told.
  if (hash.empty() || !PasswordMatches(hash, password)) {
    throw Error(kLoginFailed, "The user name or password is not valid for the data dictionary " +
                                  Quoted(store.storeFile));
  }
}

}  // namespace

Connection::Impl::~Impl() {
  sqlite3_close_v2(db);
}

void Connection::Impl::Fail(int code, int sqliteResult) const {
  std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(sqliteResult);
  const int primary = sqliteResult & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    throw Error(kLocked, "The table store " + Quoted(storeFile) +
                             " is locked by another program; gave up after waiting " +
                             std::to_string(LockWait().count()) + " milliseconds (" + reason + ")");
  }
  if (primary == SQLITE_READONLY) {
    throw Error(code, "The table store " + Quoted(storeFile) +
                          " is read-only: the file or its folder may not be written (" + reason +
                          ")");
  }
  throw Error(code, "The statement failed on the table store " + Quoted(storeFile) + ": " + reason);
}

bool Connection::IsDictionaryPath(const std::string& path) {
  return win::AsciiUpperCase(path).find(".ADD") != std::string::npos;
}

std::unique_ptr<Connection> Connection::Connect(const std::string& path, unsigned serverTypes,
                                                const std::string& userName,
                                                const std::string& password) {
  if (path.size() > kMaxConnectPath) {
    throw Error(kConnectPathTooLong, "The connect path is " + std::to_string(path.size()) +
                                         " characters long; at most " +
                                         std::to_string(kMaxConnectPath) + " are allowed");
  }
  CheckServerTypes(serverTypes);
  auto impl = std::make_shared<Impl>();
  std::error_code error;
  if (IsDictionaryPath(path)) {
    impl->storeFile = win::ResolvePath(path);
    impl->folder = impl->storeFile.parent_path();
    if (!std::filesystem::exists(impl->storeFile, error)) {
      throw Error(kPathNotFound,
                  "The data dictionary " + Quoted(impl->storeFile) + " does not exist");
    }
    impl->db = OpenStore(impl->storeFile);
    CheckLogin(*impl, userName, password);
  } else {
    impl->folder = win::ResolvePath(path);
    impl->storeFile = impl->folder / "tables.sqlite";
    if (!std::filesystem::is_directory(impl->folder, error)) {
      throw Error(kPathNotFound,
                  "The data path " + Quoted(impl->folder) + " names no folder that exists");
    }
    if (std::filesystem::exists(impl->storeFile, error)) impl->db = OpenStore(impl->storeFile);
  }
  return std::unique_ptr<Connection>(new Connection(std::move(impl)));
}

Connection::Connection(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

Connection::~Connection() = default;

void Connection::Disconnect() {
  impl_.reset();
}

}  // namespace engine
