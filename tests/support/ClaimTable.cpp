#include "ClaimTable.h"

#include <vector>

#include "Store.h"

namespace corvelle_test {
namespace {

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

std::string InitialColumn(int payer) {
  return Quoted(kRepairedColumns.at(payer).initial, '"');
}

std::string BillingColumn(int payer) {
  return Quoted(kRepairedColumns.at(payer).billing, '"');
}

std::string IntegrityCheck(const std::filesystem::path& store) {
  try {
    std::string findings;
    for (const auto& row : StoreReader(store, true).Rows("PRAGMA integrity_check")) {
      findings += (findings.empty() ? "" : "\n") + row.at(0);
    }
    return findings;
  } catch (const std::exception& error) {
    return error.what();
  }
}

StoreComparison CompareClaims(const std::filesystem::path& store,
                              const std::filesystem::path& before, bool typesToo) {
  StoreReader db(store, true);
  db.Rows("ATTACH DATABASE " + Quoted(before.string(), '\'') + " AS before");
  StoreComparison comparison;
  auto count = [&](const std::string& sql) { return static_cast<std::int64_t>(db.Number(sql)); };
  comparison.rowsBefore = count("SELECT count(*) FROM before.MWCLA");
  comparison.rowsAfter = count("SELECT count(*) FROM main.MWCLA");
  comparison.rowsMatched = count("SELECT count(*)" + std::string(kJoined));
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
  return static_cast<std::int64_t>(StoreReader(store, true).Number("PRAGMA page_count"));
}

}  // namespace corvelle_test
