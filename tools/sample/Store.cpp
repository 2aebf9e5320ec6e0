/*
 * Turns column descriptions and callbacks into SQLite tables. StoreWriter opens a new file and a
 * transaction; WriteTable runs the text of CreateTableSql, then InsertRows prepares one insert and
 * hands the same RowBinder to the fill callback row after row, with FinishRow executing what was
 * bound. The binder's index_ counts the columns bound so far, and both classes check it against
 * the column count. Finish must come last: it commits, sets the journal mode and closes the
 * database.
 */
#include "tools/sample/Store.h"

#include <chrono>
#include <stdexcept>

namespace sample {

namespace {

// Built by appending: GCC 12 at -O3 takes `"\"" + std::string(...)` for an
// overlapping copy and warns (-Wrestrict) where there is none.
std::string QuotedName(std::string_view name) {
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted += '"';
  quoted += name;
  quoted += '"';
  return quoted;
}

std::string DeclaredType(const Column& column) {
  switch (column.kind) {
    case ColumnKind::Integer:
      return "INTEGER";
    case ColumnKind::Char:
      return "CHAR(" + std::to_string(column.width) + ")";
    case ColumnKind::Date:
      return "DATE";
    case ColumnKind::Double:
      return "DOUBLE";
    case ColumnKind::Boolean:
      return "BOOLEAN";
    case ColumnKind::Memo:
      return "TEXT";
  }
  return {};
}

}  // namespace

// Column names are quoted because they may hold blanks, while the table name goes in as it stands
// and must be a plain identifier. A table T with one Char column City of width 20 gives CREATE
// TABLE T ("City" CHAR(20)).
std::string CreateTableSql(std::string_view table, const std::vector<Column>& columns,
                           bool firstIsKey) {
  std::string sql = "CREATE TABLE ";
  sql += table;
  sql += " (";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += QuotedName(columns[i].name);
    sql += ' ';
    sql += DeclaredType(columns[i]);
    if (i == 0 && firstIsKey) sql += " PRIMARY KEY";
  }
  sql += ')';
  return sql;
}

namespace {

// Formatting by hand: a million claims carry millions of dates.
void AppendDigits(std::string& text, unsigned value, int count) {
  // Highest digit first, padded with zeros: value 7 with count 2 gives 7 / 10 % 10 = 0, then 7 / 1
  // % 10 = 7, so "07".
  for (int shift = count - 1; shift >= 0; --shift) {
    unsigned divisor = 1;
    for (int i = 0; i < shift; ++i) divisor *= 10;
    text += static_cast<char>('0' + value / divisor % 10);
  }
}

void AssignDate(std::string& text, std::int64_t days) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  text.clear();
  AppendDigits(text, static_cast<unsigned>(static_cast<int>(date.year())), 4);
  text += '-';
  AppendDigits(text, static_cast<unsigned>(date.month()), 2);
  text += '-';
  AppendDigits(text, static_cast<unsigned>(date.day()), 2);
}

}  // namespace

std::string DateText(std::int64_t days) {
  std::string text;
  AssignDate(text, days);
  return text;
}

std::int64_t DaysOf(int year, unsigned month, unsigned day) {
  const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                                   std::chrono::day{day}};
  return date.time_since_epoch().count();
}

RowBinder::RowBinder(sqlite3_stmt* statement, const std::vector<Column>& columns)
    : statement_(statement), columns_(columns), buffers_(columns.size()) {}

const Column& RowBinder::NextColumn() {
  if (index_ >= static_cast<int>(columns_.size()))
    throw std::logic_error("more values than columns in a sample row");
  // After the increment index_ is the number of the column just taken, counted from 1 as SQLite
  // numbers parameters; its buffer is therefore buffers_[index_ - 1].
  return columns_[index_++];
}

void RowBinder::Check(int code) {
  if (code != SQLITE_OK)
    throw std::runtime_error(std::string("cannot bind a sample value: ") + sqlite3_errstr(code));
}

void RowBinder::Integer(std::int64_t value) {
  NextColumn();
  Check(sqlite3_bind_int64(statement_, index_, value));
}

void RowBinder::Double(double value) {
  NextColumn();
  Check(sqlite3_bind_double(statement_, index_, value));
}

void RowBinder::Boolean(bool value) {
  NextColumn();
  Check(sqlite3_bind_int(statement_, index_, value ? 1 : 0));
}

void RowBinder::BindBuffer() {
  const std::string& text = buffers_[index_ - 1];
  Check(sqlite3_bind_text(statement_, index_, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC));
}

// Char text is padded but not cut: "62701" in a column of width 10 gets five trailing blanks. The
// width is compared with the byte count. Other kinds are stored as given.
void RowBinder::Text(std::string_view value) {
  const Column& column = NextColumn();
  std::string& text = buffers_[index_ - 1];
  text.assign(value);
  if (column.kind == ColumnKind::Char && text.size() < static_cast<std::size_t>(column.width))
    text.resize(column.width, ' ');
  BindBuffer();
}

void RowBinder::TextOrNull(bool present, std::string_view value) {
  if (present)
    Text(value);
  else
    Null();
}

void RowBinder::Date(std::int64_t days) {
  NextColumn();
  AssignDate(buffers_[index_ - 1], days);
  BindBuffer();
}

void RowBinder::Date(std::optional<std::int64_t> days) {
  if (days)
    Date(*days);
  else
    Null();
}

// SQLite keeps bindings across a reset, so a null has to be bound; skipping the parameter would
// repeat the previous row's value.
void RowBinder::Null() {
  NextColumn();
  Check(sqlite3_bind_null(statement_, index_));
}

StoreWriter::StoreWriter(const std::filesystem::path& file) : file_(file) {
  std::filesystem::remove(file);
  // A journal left beside the old file could be rolled back into the new one.
  std::filesystem::remove(file.string() + "-journal");
  const int code =
      sqlite3_open_v2(file.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    const std::string text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // SQLite may hand out a handle even when the open fails. It is closed here, after its message
    // has been copied, because the destructor does not run when this constructor throws.
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot create the store " + file.string() + ": " + text);
  }
  Execute("PRAGMA journal_mode=OFF");
  Execute("PRAGMA synchronous=OFF");
  Execute("BEGIN");
}

// Closes a store that did not reach Finish; after Finish db_ is null, which sqlite3_close accepts.
StoreWriter::~StoreWriter() {
  sqlite3_close(db_);
}

void StoreWriter::Fail(const std::string& what) {
  throw std::runtime_error(what + " in " + file_.string() + ": " + sqlite3_errmsg(db_));
}

void StoreWriter::Execute(const std::string& sql) {
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    Fail("cannot run \"" + sql + "\"");
}

sqlite3_stmt* StoreWriter::PrepareInsert(std::string_view table,
                                         const std::vector<Column>& columns) {
  std::string sql = "INSERT INTO " + std::string(table) + " VALUES (";
  for (std::size_t i = 0; i < columns.size(); ++i) sql += i == 0 ? "?" : ", ?";
  sql += ")";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    Fail("cannot prepare the insert into " + std::string(table));
  return statement;
}

void StoreWriter::FinishRow(sqlite3_stmt* statement, RowBinder& row) {
  // A short row is refused before the step, since after the first row its missing columns would
  // still hold the previous row's values.
  if (row.index_ != static_cast<int>(row.columns_.size()))
    throw std::logic_error("fewer values than columns in a sample row");
  if (sqlite3_step(statement) != SQLITE_DONE) Fail("cannot insert a sample row");
  sqlite3_reset(statement);
  row.index_ = 0;
}

void StoreWriter::Finish() {
  Execute("COMMIT");
  Execute("PRAGMA journal_mode=DELETE");
  // The close fails while a statement is still open, so InsertRows finalizes its own first. On
  // failure db_ is still set, as Fail needs it for the message.
  if (sqlite3_close(db_) != SQLITE_OK) Fail("cannot close the store");
  db_ = nullptr;
}

}  // namespace sample
