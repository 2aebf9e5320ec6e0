// Private to the engine: the savepoint that a row-changing statement runs in,
// so that it is applied wholly or not at all whatever stops it. A conflict
// clause or trigger that ends in FAIL keeps the rows that the statement had
// changed before; undoing the savepoint takes them back as well.
#pragma once

#include <string>

#include "platform/engine/StoreHandle.h"

namespace engine {

class Savepoint {
 public:
  // Begins the savepoint. Outside a transaction it begins a deferred one,
  // which takes no lock: the statement then waits for its locks as it would
  // on its own.
  explicit Savepoint(const Store& store);
  // Undoes the statement when neither of the two below has ended the
  // savepoint: only an exception from outside SQLite gets here.
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  // Keeps what the statement did: commits it when the savepoint began the
  // transaction. When that fails (another program still reading past the
  // lock wait), undoes it and throws the failure.
  void Release();
  // Undoes everything done since the savepoint began, after the statement
  // failed with `sqliteResult` for `reason`; the Error to report, which
  // names a failure of the undoing too.
  Error UndoAfter(int sqliteResult, std::string reason);

 private:
  // Empty when it worked, else SQLite's reason.
  std::string Undo();

  const Store& store_;
  bool outermost_;    // the savepoint began the transaction
  bool open_ = true;  // neither released nor undone
};

}  // namespace engine
