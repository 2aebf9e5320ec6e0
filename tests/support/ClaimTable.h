// The claim table MWCLA of a practice's store: arranged for a repair, and
// checked after it against a copy of the store taken before.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace corvelle_test {

// The columns the repair fills, each with the billing date it takes.
struct RepairedColumn {
  const char* initial;
  const char* billing;
};
inline constexpr std::array<RepairedColumn, 3> kRepairedColumns = {{
    {"Initial Billing Date 1", "Primary Billing Date"},
    {"Initial Billing Date 2", "Secondary Billing Date"},
    {"Initial Billing Date 3", "Tertiary Billing Date"},
}};
// kRepairedColumns[payer]'s names, quoted for SQL.
std::string InitialColumn(int payer);
std::string BillingColumn(int payer);

// Leaves exactly eligible[payer] claims per payer with an empty initial
// billing date and a billing date set; every other initial date is filled.
void ArrangeEligible(const std::filesystem::path& store, std::array<int, 3> eligible);
// As ArrangeEligible, then drops "Initial Billing Date 2", so that the
// second statement fails; RestoreSecondInitialColumn adds it back, empty.
void ArrangeSecondStatementFailing(const std::filesystem::path& store, std::array<int, 3> eligible);
void RestoreSecondInitialColumn(const std::filesystem::path& store);
// Claims whose initial billing date of that payer the repair would fill.
int Eligible(const std::filesystem::path& store, int payer);
// Writes into `copy`'s MWCLA what the repair should make of it: every empty
// initial billing date filled from its billing date, nothing else changed.
void ApplyExpectedRepair(const std::filesystem::path& copy);

// Rows of MWCLA in `store` that are not in `before`'s MWCLA, and the other
// way round: 0 when both tables are equal.
int RowsDiffering(const std::filesystem::path& store, const std::filesystem::path& before);

// One repaired column, row by row against the copy.
struct ColumnFill {
  std::int64_t eligible = 0;  // empty initial date and billing date set before
  std::int64_t filled = 0;    // of those, the rows that now hold the billing date
  std::int64_t wrong = 0;     // rows holding neither their old value nor the billing date
  bool None() const { return wrong == 0 && filled == 0; }
  bool All() const { return wrong == 0 && filled == eligible; }
};

struct StoreComparison {
  std::int64_t rowsBefore = 0;
  std::int64_t rowsAfter = 0;
  std::int64_t rowsMatched = 0;   // rows found in both by their row id
  std::int64_t otherChanged = 0;  // matched rows with a changed value outside the three columns
  std::array<ColumnFill, 3> columns;
  bool RowsKept() const { return rowsBefore == rowsAfter && rowsAfter == rowsMatched; }
};

// SQLite's integrity check of the store: "ok", its findings, or the error
// that kept it from running.
std::string IntegrityCheck(const std::filesystem::path& store);

// Compares MWCLA of `store` with that of `before` value by value: text and
// blobs byte for byte, numbers exactly, and with `typesToo` also each value's
// storage type (slow on a large store).
StoreComparison CompareClaims(const std::filesystem::path& store,
                              const std::filesystem::path& before, bool typesToo);

// The pages the store holds now.
std::int64_t PageCount(const std::filesystem::path& store);

}  // namespace corvelle_test
