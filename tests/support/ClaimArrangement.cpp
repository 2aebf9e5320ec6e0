// Claim tables arranged for a repair, and the repair expected of them.
#include <stdexcept>

#include "ClaimTable.h"
#include "Store.h"

namespace corvelle_test {
namespace {

// Shared by the count and the expected repair, so that a claim counted as eligible is one the
// repair fills.
std::string EligibleWhere(int payer) {
  return InitialColumn(payer) + " IS NULL AND " + BillingColumn(payer) + " IS NOT NULL";
}

}  // namespace

void ArrangeEligible(const std::filesystem::path& store, std::array<int, 3> eligible) {
  // Fills every eligible date first, so that the claims emptied below are the only eligible ones
  // and the count can be exact. A claim without a billing date is left alone.
  ApplyExpectedRepair(store);
  for (int payer = 0; payer < 3; ++payer) {
    RunSql(store, "UPDATE MWCLA SET " + InitialColumn(payer) +
                      " = NULL WHERE rowid IN (SELECT rowid FROM MWCLA WHERE " +
                      BillingColumn(payer) + " IS NOT NULL LIMIT " +
                      std::to_string(eligible[payer]) + ")");
    if (Eligible(store, payer) != eligible[payer]) throw std::runtime_error("too few claims");
  }
}

void ArrangeSecondStatementFailing(const std::filesystem::path& store,
                                   std::array<int, 3> eligible) {
  ArrangeEligible(store, eligible);
  RunSql(store, "ALTER TABLE MWCLA DROP COLUMN " + InitialColumn(1));
}

// The dropped dates are not recovered: every claim with a secondary billing date becomes eligible.
// The column also returns as the table's last one, so RowsDiffering, which matches columns by
// position, cannot compare it with a copy from before the drop.
void RestoreSecondInitialColumn(const std::filesystem::path& store) {
  RunSql(store, "ALTER TABLE MWCLA ADD COLUMN " + InitialColumn(1) + " DATE");
}

int Eligible(const std::filesystem::path& store, int payer) {
  return std::stoi(QueryText(store, "SELECT count(*) FROM MWCLA WHERE " + EligibleWhere(payer)));
}

void ApplyExpectedRepair(const std::filesystem::path& copy) {
  for (int payer = 0; payer < 3; ++payer) {
    RunSql(copy, "UPDATE MWCLA SET " + InitialColumn(payer) + " = " + BillingColumn(payer) +
                     " WHERE " + EligibleWhere(payer));
  }
}

// EXCEPT runs in both directions, so one changed claim normally counts twice, its new row and its
// old one. It treats two NULLs as equal, so empty dates do not show up as differences.
int RowsDiffering(const std::filesystem::path& store, const std::filesystem::path& before) {
  StoreReader db(store);
  db.Rows("ATTACH '" + before.string() + "' AS before");
  return static_cast<int>(
      db.Number("SELECT (SELECT count(*) FROM (SELECT * FROM MWCLA EXCEPT"
                " SELECT * FROM before.MWCLA)) + (SELECT count(*) FROM (SELECT * FROM"
                " before.MWCLA EXCEPT SELECT * FROM MWCLA))"));
}

}  // namespace corvelle_test
