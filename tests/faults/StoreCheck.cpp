#include "StoreCheck.h"

#include <sqlite3.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace repair_test {
namespace {

class Db {
 public:
  explicit Db(const std::filesystem::path& file) {
    // Read-write, so that SQLite rolls back a journal that a killed writer
    // left, as every program opening the store would.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      std::string reason = sqlite3_errmsg(db_);
      sqlite3_close(db_);
      throw std::runtime_error("cannot open " + file.string() + ": " + reason);
    }
  }
  ~Db() { sqlite3_close(db_); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // Every row of `sql`, each value as text ("NULL" for a null).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
    std::vector<std::vector<std::string>> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      std::vector<std::string>& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        row.push_back(text != nullptr ? text : "NULL");
      }
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    return rows;
  }

  std::int64_t Number(const std::string& sql) const { return std::stoll(Rows(sql).at(0).at(0)); }

 private:
  sqlite3* db_ = nullptr;
};

std::string Quoted(const std::string& text, char quote) {
  std::string out(1, quote);
  for (char c : text) {
    out += c;
    if (c == quote) out += quote;
  }
  return out + quote;
}

std::string Column(const char* table, const std::string& name) {
  return std::string(table) + "." + Quoted(name, '"');
}

// True when the two values are the same: text and blobs byte for byte
// whatever the column's collation, numbers by value; with `typesToo` their
// storage types must match as well (an integer is then no equal real), which
// costs several times as much on a large store.
std::string Same(const std::string& a, const std::string& b, bool typesToo) {
  const std::string values = a + " IS " + b + " COLLATE BINARY";
  if (!typesToo) return "(" + values + ")";
  return "(" + values + " AND typeof(" + a + ") = typeof(" + b + "))";
}

bool IsRepaired(const std::string& name) {
  for (const RepairedColumn& column : kRepairedColumns) {
    if (name == column.initial) return true;
  }
  return false;
}

constexpr const char* kJoined = " FROM main.MWCLA n JOIN before.MWCLA o ON n.rowid = o.rowid";

// The sums that make up one column's fill, in the order of ColumnFill.
std::string FillSums(const RepairedColumn& column, bool typesToo) {
  const std::string oldInitial = Column("o", column.initial);
  const std::string oldBilling = Column("o", column.billing);
  const std::string now = Column("n", column.initial);
  const std::string eligible = "(" + oldInitial + " IS NULL AND " + oldBilling + " IS NOT NULL)";
  const std::string filled = "(" + eligible + " AND " + Same(now, oldBilling, typesToo) + ")";
  return ", total(" + eligible + "), total(" + filled + "), total(NOT " +
         Same(now, oldInitial, typesToo) + " AND NOT " + filled + ")";
}

}  // namespace

std::string IntegrityCheck(const std::filesystem::path& store) {
  try {
    std::string findings;
    for (const auto& row : Db(store).Rows("PRAGMA integrity_check")) {
      findings += (findings.empty() ? "" : "\n") + row.at(0);
    }
    return findings;
  } catch (const std::exception& error) {
    return error.what();
  }
}

StoreComparison CompareClaims(const std::filesystem::path& store,
                              const std::filesystem::path& before, bool typesToo) {
  Db db(store);
  db.Rows("ATTACH DATABASE " + Quoted(before.string(), '\'') + " AS before");
  StoreComparison comparison;
  comparison.rowsBefore = db.Number("SELECT count(*) FROM before.MWCLA");
  comparison.rowsAfter = db.Number("SELECT count(*) FROM main.MWCLA");
  comparison.rowsMatched = db.Number("SELECT count(*)" + std::string(kJoined));
  std::string anyChanged;
  for (const auto& info : db.Rows("SELECT name FROM pragma_table_info('MWCLA', 'before')")) {
    const std::string& name = info.at(0);
    if (IsRepaired(name)) continue;
    anyChanged += (anyChanged.empty() ? "" : " OR ") + std::string("NOT ") +
                  Same(Column("n", name), Column("o", name), typesToo);
  }
  // One pass over the rows for all the figures: the store may be large.
  std::string sums = "SELECT total(" + anyChanged + ")";
  for (const RepairedColumn& column : kRepairedColumns) sums += FillSums(column, typesToo);
  const std::vector<std::string> figures = db.Rows(sums + kJoined).at(0);
  auto figure = [&](std::size_t i) { return static_cast<std::int64_t>(std::stod(figures.at(i))); };
  comparison.otherChanged = figure(0);
  for (std::size_t i = 0; i < kRepairedColumns.size(); ++i) {
    comparison.columns[i] = {figure(1 + 3 * i), figure(2 + 3 * i), figure(3 + 3 * i)};
  }
  return comparison;
}

std::int64_t PageCount(const std::filesystem::path& store) {
  return Db(store).Number("PRAGMA page_count");
}

std::string FileBytes(const std::filesystem::path& file) {
  // In one read: the stores are large, and a byte-wise read is slow in the
  // sanitizer build.
  std::ifstream in(file, std::ios::binary);
  std::string bytes(std::filesystem::file_size(file), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace repair_test
