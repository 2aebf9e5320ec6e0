/*
 * Defines the columns of the claim table MWCLA and fills it with random but repeatable claims.
 * WriteClaimTable gives the store a callback that binds one claim a time through BindClaim until
 * the wanted number is written. BindClaim draws the patient, the creation date and the payers'
 * dates first, then binds the values from left to right. Two orders must hold: the binding calls
 * follow ClaimColumns column by column, and the draws from the shared Random keep their sequence,
 * since one draw more or less shifts what is drawn after it for the same seed.
 */
#include "tools/sample/ClaimTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace sample {

namespace {

using K = ColumnKind;
using Day = std::optional<std::int64_t>;

constexpr int kPayers = 3;  // primary, secondary, tertiary

template <std::size_t N>
const char* Pick(Random& random, const std::array<const char*, N>& choices) {
  return choices[random.Below(N)];
}

constexpr std::array<const char*, 12> kLastNames = {"SMITH",  "JOHNSON",  "WILLIAMS", "BROWN",
                                                    "GARCIA", "MILLER",   "DAVIS",    "MARTINEZ",
                                                    "WILSON", "ANDERSON", "TAYLOR",   "THOMAS"};
constexpr std::array<const char*, 10> kFirstNames = {"JAMES", "MARY",  "ROBERT", "LINDA", "JOHN",
                                                     "SUSAN", "DAVID", "KAREN",  "PAUL",  "NANCY"};
constexpr std::array<const char*, 8> kCarriers = {"AET00", "BCB00", "MCR00", "MCD00",
                                                  "CIG00", "UHC00", "HUM00", "TRI00"};
constexpr std::array<const char*, 4> kStatuses = {"Sent", "Done", "Rejected", "Challenge"};
constexpr std::array<const char*, 3> kReceivers = {"EMC01", "CLH02", "NDC03"};
constexpr std::array<const char*, 4> kProviders = {"JWE", "KLB", "RMS", "TAN"};
constexpr std::array<const char*, 3> kFacilities = {"HOSP1", "SURG2", "LAB03"};
// 11 stands twice, so about half of the draws give it.
constexpr std::array<const char*, 4> kPlaces = {"11", "11", "21", "22"};
constexpr std::array<const char*, 3> kUsers = {"ADMIN", "JSMITH", "FRONTDESK"};
constexpr std::array<const char*, 4> kNotes = {
    "Patient called about balance.", "Resubmitted with corrected diagnosis code.",
    "Waiting for EOB from primary carrier.", "Secondary claim held for primary payment."};
constexpr std::array<const char*, 3> kRejections = {
    "Invalid subscriber ID", "Missing referring provider NPI", "Duplicate claim"};

// One patient's chart number, Medisoft style: three letters of the last name,
// two of the first name and a running number.
std::string ChartNumber(std::uint64_t patient) {
  // The last name changes with each patient, the first name after 12 patients and the number after
  // 120. Patient 133 has 133 % 12 = 1, JOHNSON, then 11 % 10 = 1, MARY, and 133 / 120 = 1, which
  // makes JOHMA001.
  const char* last = kLastNames[patient % kLastNames.size()];
  const char* first = kFirstNames[(patient / kLastNames.size()) % kFirstNames.size()];
  char text[16];
  // The remainder by 1000 keeps the number to three digits, so the text fits the CHAR(8) columns.
  std::snprintf(text, sizeof text, "%.3s%.2s%03u", last, first,
                static_cast<unsigned>(patient / (kLastNames.size() * kFirstNames.size()) % 1000));
  return text;
}

// `count` random digits after `lead`. The lead is appended to, not prepended
// with +, which GCC 12 at -O3 takes for an overlapping copy (-Wrestrict).
std::string Digits(Random& random, int count, std::string_view lead = {}) {
  std::string text(lead);
  for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random.Below(10));
  return text;
}

// The bounds are whole cents: 2500 to 95000 gives amounts from 25.00 to 950.00.
double Cents(Random& random, std::int64_t low, std::int64_t high) {
  return static_cast<double>(random.Between(low, high)) / 100.0;
}

// The dates of one payer: the billing date and the first billing date kept
// for it.
struct BillingDates {
  Day billing;
  Day initial;
};

// The billing date must be there, as it is dereferenced. A different initial date lies 1 to 120
// days earlier, so it is neither equal nor later.
Day InitialFor(const Day& billing, const SampleOptions& options, Random& random) {
  if (random.Chance(options.differentInitialShare)) return *billing - random.Between(1, 120);
  return billing;
}

BillingDates DrawBillingDates(std::int64_t created, int payer, const SampleOptions& options,
                              Random& random) {
  // Drawn anew for each payer. With 10 days here and a step of 30, payer 2 is billed 10 + 2 * 30 =
  // 70 days after creation; for payer 0 the step is drawn too but counts for nothing.
  const std::int64_t firstBilling = created + random.Between(1, 20);
  const std::int64_t billed = firstBilling + payer * random.Between(15, 60);
  BillingDates dates;
  // A share above 0 replaces nullBillingShare and emptyInitialShare: both dates are dropped
  // independently, so an initial date can stand without a billing date. It is then set up to 60
  // days before the day that would have been billed.
  if (options.randomDateNullShare > 0) {
    if (!random.Chance(options.randomDateNullShare)) dates.billing = billed;
    if (!random.Chance(options.randomDateNullShare))
      dates.initial = dates.billing ? InitialFor(dates.billing, options, random)
                                    : Day(billed - random.Between(0, 60));
    return dates;
  }
  // Without a billing date the initial date stays null too, and no further draw is made.
  if (random.Chance(options.nullBillingShare)) return dates;
  dates.billing = billed;
  if (!random.Chance(options.emptyInitialShare))
    dates.initial = InitialFor(dates.billing, options, random);
  return dates;
}

// Runs the payers in the order 0, 1, 2, which fixes both the order of the columns and that of the
// draws.
void ForEachPayer(auto bind) {
  for (int payer = 0; payer < kPayers; ++payer) bind(payer);
}

// Whether the value is there is drawn before the value, so that the draws
// come in the same order with every compiler.
void BindSometimes(RowBinder& row, Random& random, double share, auto value) {
  // `value` is a function, so an absent value costs the one draw for the chance and nothing more.
  if (random.Chance(share))
    row.Text(value());
  else
    row.Null();
}

// Rounds to whole cents: 123.45 * 0.15 = 18.5175 becomes 18.52. A share of 1.0 only rounds.
double Share(double amount, double share) {
  return std::round(amount * share * 100.0) / 100.0;
}

void BindClaim(RowBinder& row, std::int64_t claimNumber, const SampleOptions& options,
               Random& random) {
  // About four claims a patient: 300 claims give 76 patients. The 1 keeps the number above 0 when
  // there are fewer than four claims.
  const std::uint64_t patients = static_cast<std::uint64_t>(options.claimsPerPractice) / 4 + 1;
  const std::uint64_t patient = random.Below(patients);
  const std::string chart = ChartNumber(patient);
  const std::int64_t created = random.Between(DaysOf(2004, 1, 1), DaysOf(2008, 12, 31));
  std::array<BillingDates, kPayers> dates;
  ForEachPayer([&](int p) { dates[p] = DrawBillingDates(created, p, options, random); });
  std::array<bool, kPayers> billed;
  std::array<bool, kPayers> insured;
  std::array<bool, kPayers> electronic;
  ForEachPayer([&](int p) {
    billed[p] = dates[p].billing.has_value();
    // A billed payer counts as insured without a draw, because || stops early. Swapping the two
    // sides would change the sequence of draws.
    insured[p] = billed[p] || random.Chance(p == 0 ? 0.9 : 0.2);
    electronic[p] = random.Chance(0.7);
  });

  row.Integer(claimNumber);
  row.Text(chart);
  // Gives each patient two case numbers that no other has: patient 5 gets 11 or 12.
  row.Integer(static_cast<std::int64_t>(patient) * 2 + random.Between(1, 2));
  row.Date(created);
  // The carrier is drawn even when null is bound, as arguments are evaluated before the call. The
  // batch numbers below are drawn for billed payers alone.
  ForEachPayer([&](int p) { row.TextOrNull(insured[p], Pick(random, kCarriers)); });
  ForEachPayer([&](int p) {
    if (billed[p])
      row.Integer(random.Between(1, 500));
    else
      row.Null();
  });
  ForEachPayer([&](int p) {
    row.TextOrNull(insured[p], billed[p] ? Pick(random, kStatuses) : "Ready to Send");
  });
  ForEachPayer([&](int p) { row.TextOrNull(insured[p], electronic[p] ? "E" : "P"); });
  // The three billing dates come before the three initial ones, as the columns do, so the pairs
  // cannot be bound together.
  for (const BillingDates& d : dates) row.Date(d.billing);
  for (const BillingDates& d : dates) row.Date(d.initial);
  ForEachPayer([&](int p) { row.Integer(billed[p] ? random.Between(1, 3) : 0); });
  ForEachPayer(
      [&](int p) { row.TextOrNull(insured[p] && electronic[p], Pick(random, kReceivers)); });
  ForEachPayer([&](int p) {
    // In about a fifth of the cases the insured is drawn from the patients again, as with a claim
    // on a relative's policy.
    row.TextOrNull(insured[p], random.Chance(0.8) ? chart : ChartNumber(random.Below(patients)));
  });
  ForEachPayer([&](int p) { row.TextOrNull(insured[p], Digits(random, 9 + p)); });
  row.Text(Pick(random, kProviders));
  BindSometimes(row, random, 0.3, [&] { return Pick(random, kProviders); });
  BindSometimes(row, random, 0.05, [&] { return Pick(random, kProviders); });
  BindSometimes(row, random, 0.4, [&] { return Pick(random, kFacilities); });
  row.Text(Pick(random, kPlaces));
  row.Text("1");
  BindSometimes(row, random, 0.02, [&] { return Digits(random, 12); });

  const double charges = Cents(random, 2500, 95000);
  constexpr std::array<double, kPayers> kPaidShares = {0.6, 0.15, 0.05};
  std::array<double, kPayers> insurancePaid;
  ForEachPayer([&](int p) { insurancePaid[p] = billed[p] ? Share(charges, kPaidShares[p]) : 0.0; });
  // What is still owed. The payers' shares add up to at most 0.8, and std::min caps the later
  // deductions at the rest, so the balance does not go below zero. Charges of 100.00 with payers 0
  // and 1 billed leave 25.00; a drawn patient payment of 30.00 is cut to 25.00, and nothing is
  // left to adjust.
  double open = charges;
  for (double paid : insurancePaid) open -= paid;
  const double patientPaid = random.Chance(0.5) ? std::min(open, Cents(random, 0, 4000)) : 0.0;
  open -= patientPaid;
  const double adjustments = random.Chance(0.3) ? std::min(open, Cents(random, 0, 1500)) : 0.0;
  open -= adjustments;
  row.Double(charges);
  for (double paid : insurancePaid) row.Double(paid);
  row.Double(patientPaid);
  row.Double(adjustments);
  // Rounded again because subtracting doubles can leave tiny remainders.
  row.Double(Share(open, 1.0));

  row.Boolean(random.Chance(0.9));
  row.Boolean(random.Chance(0.02));
  row.Boolean(random.Chance(0.03));
  row.Boolean(random.Chance(0.04));
  BindSometimes(row, random, 0.1, [&] { return Digits(random, 8, "A"); });
  row.Date(random.Chance(0.5) ? Day(created - random.Between(0, 30)) : Day());
  // The last payment follows the primary billing by 14 to 45 days, so a claim without that date
  // has none.
  row.Date(dates[0].billing ? Day(*dates[0].billing + random.Between(14, 45)) : Day());
  const bool admitted = random.Chance(0.05);
  // Drawn for claims without an admission too, while the length of the stay is drawn only for
  // admitted ones.
  const std::int64_t admission = created - random.Between(1, 10);
  row.Date(admitted ? Day(admission) : Day());
  row.Date(admitted ? Day(admission + random.Between(1, 7)) : Day());
  BindSometimes(row, random, 0.05, [&] { return Pick(random, kNotes); });
  row.Date(created + random.Between(0, 90));
  row.Text(Pick(random, kUsers));
  BindSometimes(row, random, 0.03, [&] { return Pick(random, kRejections); });
}

}  // namespace

// The order is shared with BindClaim: a column put in or moved here needs its binding call at the
// same place there. The number after K::Char is the column's width.
const std::vector<Column>& ClaimColumns() {
  static const std::vector<Column> columns = {
      {"Claim Number", K::Integer},
      {"Chart Number", K::Char, 8},
      {"Case Number", K::Integer},
      {"Date Created", K::Date},
      {"Insurance Carrier 1", K::Char, 5},
      {"Insurance Carrier 2", K::Char, 5},
      {"Insurance Carrier 3", K::Char, 5},
      {"Batch Number 1", K::Integer},
      {"Batch Number 2", K::Integer},
      {"Batch Number 3", K::Integer},
      {"Claim Status 1", K::Char, 15},
      {"Claim Status 2", K::Char, 15},
      {"Claim Status 3", K::Char, 15},
      {"Billing Method 1", K::Char, 1},
      {"Billing Method 2", K::Char, 1},
      {"Billing Method 3", K::Char, 1},
      {"Primary Billing Date", K::Date},
      {"Secondary Billing Date", K::Date},
      {"Tertiary Billing Date", K::Date},
      {"Initial Billing Date 1", K::Date},
      {"Initial Billing Date 2", K::Date},
      {"Initial Billing Date 3", K::Date},
      {"Submission Count 1", K::Integer},
      {"Submission Count 2", K::Integer},
      {"Submission Count 3", K::Integer},
      {"EMC Receiver 1", K::Char, 5},
      {"EMC Receiver 2", K::Char, 5},
      {"EMC Receiver 3", K::Char, 5},
      {"Insured 1", K::Char, 8},
      {"Insured 2", K::Char, 8},
      {"Insured 3", K::Char, 8},
      {"Policy Number 1", K::Char, 20},
      {"Policy Number 2", K::Char, 20},
      {"Policy Number 3", K::Char, 20},
      {"Attending Provider", K::Char, 5},
      {"Referring Provider", K::Char, 5},
      {"Supervising Provider", K::Char, 5},
      {"Facility", K::Char, 5},
      {"Place Of Service", K::Char, 2},
      {"Frequency Type", K::Char, 1},
      {"Original Reference", K::Char, 20},
      {"Total Charges", K::Double},
      {"Insurance 1 Paid", K::Double},
      {"Insurance 2 Paid", K::Double},
      {"Insurance 3 Paid", K::Double},
      {"Patient Paid", K::Double},
      {"Adjustments", K::Double},
      {"Claim Balance", K::Double},
      {"Accept Assignment", K::Boolean},
      {"Hold Claim", K::Boolean},
      {"Outside Lab", K::Boolean},
      {"Emergency", K::Boolean},
      {"Prior Authorization", K::Char, 15},
      {"Initial Treatment Date", K::Date},
      {"Last Payment Date", K::Date},
      {"Admission Date", K::Date},
      {"Discharge Date", K::Date},
      {"Claim Note", K::Memo},
      {"Date Modified", K::Date},
      {"Modified By", K::Char, 10},
      {"Rejection Message", K::Char, 40},
  };
  return columns;
}

void WriteClaimTable(StoreWriter& store, const SampleOptions& options, Random& random) {
  // Counts across the callback's calls, which capture it by reference. It is raised before
  // binding, so claim numbers start at 1, and a wanted number of 0 ends the table before its first
  // row.
  std::int64_t written = 0;
  store.WriteTable("MWCLA", ClaimColumns(), true, [&](RowBinder& row) {
    if (written == options.claimsPerPractice) return false;
    BindClaim(row, ++written, options, random);
    return true;
  });
}

}  // namespace sample
