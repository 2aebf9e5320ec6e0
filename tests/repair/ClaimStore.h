// Arranging and checking the claim table of a sample practice.
#pragma once

#include <array>
#include <filesystem>
#include <string>

// The billing-date column that fills each initial billing date, by payer.
inline constexpr std::array<const char*, 3> kBillingColumns = {
    "\"Primary Billing Date\"", "\"Secondary Billing Date\"", "\"Tertiary Billing Date\""};
// "Initial Billing Date 1" to 3, quoted.
std::string InitialColumn(int payer);

// Leaves exactly eligible[payer] claims per payer with an empty initial
// billing date and a billing date set; every other initial date is filled.
void ArrangeEligible(const std::filesystem::path& store, std::array<int, 3> eligible);
// As ArrangeEligible, then drops "Initial Billing Date 2", so that the
// second statement fails; RestoreSecondInitialColumn adds it back, empty.
void ArrangeSecondStatementFailing(const std::filesystem::path& store, std::array<int, 3> eligible);
void RestoreSecondInitialColumn(const std::filesystem::path& store);
// Claims whose initial billing date of that payer the repair would fill.
int Eligible(const std::filesystem::path& store, int payer);

// Rows of MWCLA in `store` that are not in `before`'s MWCLA, and the other
// way round: 0 when both tables are equal.
int RowsDiffering(const std::filesystem::path& store, const std::filesystem::path& before);
// Writes into `copy`'s MWCLA what the repair should make of it: every empty
// initial billing date filled from its billing date, nothing else changed.
void ApplyExpectedRepair(const std::filesystem::path& copy);
