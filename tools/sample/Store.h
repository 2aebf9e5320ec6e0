// A table store being written: a new SQLite file filled in one transaction
// without a journal, left in the default rollback-journal mode when closed.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sample {

enum class ColumnKind { Integer, Char, Date, Double, Boolean, Memo };

struct Column {
  const char* name;
  ColumnKind kind;
  int width = 0;  // characters of a Char column
};

// CREATE TABLE text for these columns; the first one may be the row key.
std::string CreateTableSql(std::string_view table, const std::vector<Column>& columns,
                           bool firstIsKey);

// Days since 1970-01-01 as 'YYYY-MM-DD'.
std::string DateText(std::int64_t days);
std::int64_t DaysOf(int year, unsigned month, unsigned day);

class StoreWriter;

// One row of an INSERT, bound column by column in table order. Char values are
// padded with blanks to the column's width, as a fixed-width field stores them.
class RowBinder {
 public:
  void Integer(std::int64_t value);
  void Double(double value);
  void Boolean(bool value);
  void Text(std::string_view value);
  void TextOrNull(bool present, std::string_view value);
  void Date(std::int64_t days);
  void Date(std::optional<std::int64_t> days);
  void Null();

 private:
  friend class StoreWriter;
  RowBinder(sqlite3_stmt* statement, const std::vector<Column>& columns);
  const Column& NextColumn();
  // Binds text from this column's own buffer, which lives until the row has
  // been inserted, so SQLite need not copy it.
  void BindBuffer();
  void Check(int code);

  sqlite3_stmt* statement_;
  const std::vector<Column>& columns_;
  int index_ = 0;
  std::vector<std::string> buffers_;
};

class StoreWriter {
 public:
  // Replaces any store at this path.
  explicit StoreWriter(const std::filesystem::path& file);
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void Execute(const std::string& sql);

  // Creates the table and inserts rows; fill binds one row per call and
  // returns false when there are no more.
  template <typename Fill>
  void WriteTable(std::string_view table, const std::vector<Column>& columns, bool firstIsKey,
                  Fill fill) {
    Execute(CreateTableSql(table, columns, firstIsKey));
    InsertRows(table, columns, std::move(fill));
  }

  // Inserts rows into a table that exists, its columns in table order.
  template <typename Fill>
  void InsertRows(std::string_view table, const std::vector<Column>& columns, Fill fill) {
    sqlite3_stmt* statement = PrepareInsert(table, columns);
    try {
      RowBinder row(statement, columns);
      while (fill(row)) FinishRow(statement, row);
    } catch (...) {
      sqlite3_finalize(statement);
      throw;
    }
    sqlite3_finalize(statement);
  }

  // Commits and switches the store to the default journal mode.
  void Finish();

 private:
  sqlite3_stmt* PrepareInsert(std::string_view table, const std::vector<Column>& columns);
  void FinishRow(sqlite3_stmt* statement, RowBinder& row);
  [[noreturn]] void Fail(const std::string& what);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

}  // namespace sample
