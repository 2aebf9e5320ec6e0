/*
 * Sets up the claim table MWCLA with a chosen number of claims per payer for a repair to fill, and
 * measures what a repair changed. One condition, an empty initial date beside a set billing date,
 * both counts claims and selects the rows of the expected repair, so the two agree. Arranging runs
 * that repair first, which leaves nothing eligible, and then empties just the dates it wants.
 * Payers are numbered from 0, while the column names count from 1.
 */
#include "ClaimStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "Store.h"

std::string InitialColumn(int payer) {
  return "\"Initial Billing Date " + std::to_string(payer + 1) + "\"";
}

namespace {

std::string EligibleWhere(int payer) {
  return InitialColumn(payer) + " IS NULL AND " + kBillingColumns[payer] + " IS NOT NULL";
}

}  // namespace

void ArrangeEligible(const std::filesystem::path& store, std::array<int, 3> eligible) {
  ApplyExpectedRepair(store);
  for (int payer = 0; payer < 3; ++payer) {
    RunSql(store, "UPDATE MWCLA SET " + InitialColumn(payer) +
                      " = NULL WHERE rowid IN (SELECT rowid FROM MWCLA WHERE " +
                      kBillingColumns[payer] + " IS NOT NULL LIMIT " +
                      std::to_string(eligible[payer]) + ")");
    // LIMIT takes fewer rows when too few claims have this billing date: asking for 4 where 3 have
    // one empties 3, and the count of 3 throws.
    if (Eligible(store, payer) != eligible[payer]) throw std::runtime_error("too few claims");
  }
}

void ArrangeSecondStatementFailing(const std::filesystem::path& store,
                                   std::array<int, 3> eligible) {
  ArrangeEligible(store, eligible);
  RunSql(store, "ALTER TABLE MWCLA DROP COLUMN " + InitialColumn(1));
}

void RestoreSecondInitialColumn(const std::filesystem::path& store) {
  RunSql(store, "ALTER TABLE MWCLA ADD COLUMN " + InitialColumn(1) + " DATE");
}

int Eligible(const std::filesystem::path& store, int payer) {
  return std::stoi(QueryText(store, "SELECT count(*) FROM MWCLA WHERE " + EligibleWhere(payer)));
}

void ApplyExpectedRepair(const std::filesystem::path& copy) {
  for (int payer = 0; payer < 3; ++payer) {
    RunSql(copy, "UPDATE MWCLA SET " + InitialColumn(payer) + " = " + kBillingColumns[payer] +
                     " WHERE " + EligibleWhere(payer));
  }
}

int RowsDiffering(const std::filesystem::path& store, const std::filesystem::path& before) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  const std::string attach = "ATTACH '" + before.string() + "' AS before";
  sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT (SELECT count(*) FROM (SELECT * FROM MWCLA EXCEPT"
                     " SELECT * FROM before.MWCLA)) + (SELECT count(*) FROM (SELECT * FROM"
                     " before.MWCLA EXCEPT SELECT * FROM MWCLA))",
                     -1, &statement, nullptr);
  // Stays -1 when opening, attaching or preparing failed, since no row comes back then. The throw
  // waits until the statement and the connection are released.
  int differing = -1;
  if (sqlite3_step(statement) == SQLITE_ROW) differing = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  if (differing < 0) throw std::runtime_error("cannot compare the claim tables");
  return differing;
}
