#include "platform/engine/Savepoint.h"

#include <sqlite3.h>

namespace engine {

Savepoint::Savepoint(const Store& store)
    : store_(store), outermost_(sqlite3_get_autocommit(store.db) != 0) {
  // A name that no statement of the tables uses for a savepoint of its own.
  const int result =
      sqlite3_exec(store_.db, "SAVEPOINT engine_statement", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) store_.Fail(kStatementFailed, result);
}

Savepoint::~Savepoint() {
  if (open_) Undo();
}

void Savepoint::Release() {
  open_ = false;
  const int result = sqlite3_exec(store_.db, "RELEASE engine_statement", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) throw UndoAfter(result, sqlite3_errmsg(store_.db));
}

Error Savepoint::UndoAfter(int sqliteResult, std::string reason) {
  const std::string undoFailed = Undo();
  if (!undoFailed.empty()) reason += "; undoing the statement failed too: " + undoFailed;
  return store_.Failure(kStatementFailed, sqliteResult, reason);
}

std::string Savepoint::Undo() {
  open_ = false;
  // A failure that SQLite answers by rolling back the whole transaction
  // (RAISE(ROLLBACK), a full disk) has ended it already, savepoint and all.
  if (sqlite3_get_autocommit(store_.db) != 0) return "";
  const char* undo =
      outermost_ ? "ROLLBACK" : "ROLLBACK TO engine_statement; RELEASE engine_statement";
  if (sqlite3_exec(store_.db, undo, nullptr, nullptr, nullptr) == SQLITE_OK) return "";
  return sqlite3_errmsg(store_.db);
}

}  // namespace engine
