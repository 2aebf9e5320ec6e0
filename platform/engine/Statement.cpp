#include <sqlite3.h>

#include <functional>
#include <optional>

#include "platform/engine/Savepoint.h"
#include "platform/engine/Settings.h"
#include "platform/engine/StatementText.h"
#include "platform/engine/StoreHandle.h"

namespace engine {

struct Statement::Impl {
  ~Impl() { sqlite3_finalize(statement); }
  std::shared_ptr<Store> store;  // the file it was prepared on
  sqlite3_stmt* statement = nullptr;
  bool changesRows = false;
  std::optional<std::int64_t> count;  // of the last run

  // Runs the statement to its end, handing each row to `onRow`. A statement
  // that changes rows runs in a savepoint of its own, and its count is its
  // own rows (not those of its triggers), taken before the savepoint ends.
  void Run(const std::function<void()>& onRow) {
    count.reset();
    sqlite3_reset(statement);
    std::optional<Savepoint> savepoint;
    if (changesRows) savepoint.emplace(*store);
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) onRow();
    if (result != SQLITE_DONE) {
      std::string reason = sqlite3_errmsg(store->db);
      sqlite3_reset(statement);
      if (savepoint) throw savepoint->UndoAfter(result, reason);
      throw store->Failure(kStatementFailed, result, reason);
    }
    std::optional<std::int64_t> changes;
    if (changesRows) changes = ReportedCount(sqlite3_sql(statement), sqlite3_changes64(store->db));
    sqlite3_reset(statement);
    if (savepoint) savepoint->Release();
    count = changes;
  }
};

namespace {

// Only a statement that changes rows has a count, the engine's figure after
// anything else being the one left behind by an earlier statement; and only
// such a statement can stop partway with some of its changes made.
bool ChangesRows(const std::string& sql, sqlite3_stmt* statement) {
  std::string keyword = FirstKeyword(sql);
  if (keyword == "INSERT" || keyword == "UPDATE" || keyword == "DELETE" || keyword == "REPLACE") {
    return true;
  }
  return keyword == "WITH" && sqlite3_stmt_readonly(statement) == 0;
}

Value ColumnValue(sqlite3_stmt* statement, int column) {
  Value value;
  const int type = sqlite3_column_type(statement, column);
  switch (type) {
    case SQLITE_INTEGER:
      value.kind = Value::Kind::Integer;
      value.integer = sqlite3_column_int64(statement, column);
      break;
    case SQLITE_FLOAT:
      value.kind = Value::Kind::Real;
      value.real = sqlite3_column_double(statement, column);
      break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const bool text = type == SQLITE_TEXT;
      value.kind = text ? Value::Kind::Text : Value::Kind::Blob;
      const void* bytes =
          text ? sqlite3_column_text(statement, column) : sqlite3_column_blob(statement, column);
      int size = sqlite3_column_bytes(statement, column);
      if (bytes != nullptr) value.bytes.assign(static_cast<const char*>(bytes), size);
      break;
    }
    default:
      break;
  }
  return value;
}

}  // namespace

std::unique_ptr<Statement> Connection::Prepare(const std::string& sql) {
  if (!impl_) throw Error(kStatementFailed, "The connection has been closed");
  auto impl = std::make_unique<Statement::Impl>();
  impl->store = impl_->Current();
  const char* tail = nullptr;
  int result = sqlite3_prepare_v2(impl->store->db, sql.c_str(), static_cast<int>(sql.size()),
                                  &impl->statement, &tail);
  if (result != SQLITE_OK) impl->store->Fail(kStatementFailed, result);
  if (impl->statement == nullptr) throw Error(kStatementFailed, "The statement is empty");
  if (SkipBlanks(sql, static_cast<std::size_t>(tail - sql.c_str())) != sql.size()) {
    throw Error(kStatementFailed, "The text holds more than one statement");
  }
  impl->changesRows = ChangesRows(sql, impl->statement);
  return std::unique_ptr<Statement>(new Statement(std::move(impl)));
}

Statement::Statement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Statement::~Statement() = default;

void Statement::Execute() {
  impl_->Run([] {});
}

Result Statement::Open() {
  Result result;
  int count = sqlite3_column_count(impl_->statement);
  for (int column = 0; column < count; ++column) {
    const char* declared = sqlite3_column_decltype(impl_->statement, column);
    result.columns.push_back(
        {sqlite3_column_name(impl_->statement, column), declared != nullptr ? declared : ""});
  }
  impl_->Run([&] {
    std::vector<Value>& row = result.rows.emplace_back();
    row.reserve(count);
    for (int column = 0; column < count; ++column) {
      row.push_back(ColumnValue(impl_->statement, column));
    }
  });
  return result;
}

std::int64_t Statement::RowsAffected() const {
  if (!impl_->count) throw Error(kNoCount, "The statement gives no count of changed rows");
  return *impl_->count;
}

}  // namespace engine
