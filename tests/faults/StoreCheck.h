// Checks of a practice's store after a repair, against a copy of the store
// taken before it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace repair_test {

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

std::string FileBytes(const std::filesystem::path& file);

}  // namespace repair_test
