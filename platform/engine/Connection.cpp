#include <sqlite3.h>

#include <system_error>

#include "platform/engine/Dictionary.h"
#include "platform/engine/StoreHandle.h"
#include "platform/win/AsciiText.h"
#include "platform/win/WindowsPath.h"

namespace engine {
namespace {

void CheckServerTypes(unsigned serverTypes) {
  // No bits at all asks for the engine's default, which is what it has.
  if (serverTypes != 0 && (serverTypes & kLocalServer) == 0) {
    throw Error(kNoRemoteServer,
                "No remote server: this machine has no Advantage Database Server, and the "
                "connection's server types do not allow local access");
  }
}

// The password hash that the dictionary keeps for `userName`; empty for an
// unknown user.
std::string StoredHash(const Store& store, const std::string& userName) {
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
  return hash;
}

}  // namespace

std::shared_ptr<Store> Connection::Impl::Open(std::optional<FileIdentity> identity) const {
  if (!identity && dictionary) {
    throw Error(kPathNotFound, "The data dictionary " + Quoted(storeFile) + " does not exist");
  }
  if (!identity) {
    throw Error(kNoTableStore,
                "The folder " + Quoted(folder) + " holds no table store 'tables.sqlite'");
  }
  return std::make_shared<Store>(storeFile, *identity);
}

std::shared_ptr<Store> Connection::Impl::Current() {
  const std::optional<FileIdentity> identity = IdentityOf(storeFile);
  if (store && identity == store->identity) return store;
  // Whatever happens next, the file that is open is no longer the store:
  // another has taken its place (a restore renames a copy over it), or it
  // has gone. Statements prepared on it keep it until they are released.
  store.reset();
  std::shared_ptr<Store> opened = Open(identity);
  // The login was checked on the file that was there before. A restored
  // copy of the same dictionary holds the same hash; anything else needs a
  // new login, which only connecting again can ask for.
  if (dictionary && StoredHash(*opened, userName) != passwordHash) {
    throw Error(kLoginFailed, "The data dictionary " + Quoted(storeFile) +
                                  " has been replaced by one in which the user name or password "
                                  "of this connection is not valid; connect again");
  }
  store = std::move(opened);
  return store;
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
  if (IsDictionaryPath(path)) {
    impl->dictionary = true;
    impl->storeFile = win::ResolvePath(path);
    impl->folder = impl->storeFile.parent_path();
    impl->store = impl->Open(IdentityOf(impl->storeFile));
    std::string hash = StoredHash(*impl->store, userName);
    // An unknown user and a wrong password read the same, so neither is told.
    if (hash.empty() || !PasswordMatches(hash, password)) {
      throw Error(kLoginFailed, "The user name or password is not valid for the data dictionary " +
                                    Quoted(impl->storeFile));
    }
    impl->userName = userName;
    impl->passwordHash = std::move(hash);
  } else {
    // The store itself is opened by the first statement that needs it.
    impl->folder = win::ResolvePath(path);
    impl->storeFile = impl->folder / "tables.sqlite";
    std::error_code error;
    if (!std::filesystem::is_directory(impl->folder, error)) {
      throw Error(kPathNotFound,
                  "The data path " + Quoted(impl->folder) + " names no folder that exists");
    }
  }
  return std::unique_ptr<Connection>(new Connection(std::move(impl)));
}

Connection::Connection(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

Connection::~Connection() = default;

void Connection::Disconnect() {
  impl_.reset();
}

}  // namespace engine
