// The repair on random practices: after a Fix each initial billing date holds
// its old value where it had one, the billing date where it was empty and the
// billing date set, and stays null otherwise; nothing else changes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "ClaimTable.h"
#include "GuiTest.h"
#include "RepairRun.h"
#include "ScratchFolder.h"
#include "tools/sample/SampleData.h"

namespace fs = std::filesystem;
using namespace corvelle_test;

namespace {

// CORVELLE_PROPERTY_SEED repeats a run; otherwise each run draws its own.
std::uint64_t BaseSeed() {
  // Text that does not start with a number makes stoull throw, which fails the test instead of
  // running with another seed.
  if (const char* given = std::getenv("CORVELLE_PROPERTY_SEED")) return std::stoull(given);
  return std::random_device()();
}

class RepairProperty : public corvelle_test::GuiTest {
 protected:
  void TearDown() override {
    unsetenv("WINEPREFIX");
    GuiTest::TearDown();
  }
  ScratchFolder scratch_{"corvelle-property"};
};

// Each round generates one practice, copies its store, presses Fix through the main window and
// compares the store with the copy. All random choices come from one generator, so the order of
// the draws is part of what a seed repeats: adding or moving a draw changes every later round.
TEST_F(RepairProperty, FixFillsExactlyTheEmptyInitialDatesWhoseBillingDateIsSet) {
  const std::uint64_t base = BaseSeed();
  RecordProperty("CORVELLE_PROPERTY_SEED", std::to_string(base));
  SCOPED_TRACE("CORVELLE_PROPERTY_SEED=" + std::to_string(base));
  std::mt19937_64 draw(base);
  // A whole percentage with both ends included, as a fraction: share(1, 95) gives 0.01 to 0.95.
  auto share = [&](int lowPercent, int highPercent) {
    return static_cast<double>(lowPercent +
                               static_cast<int>(draw() % (highPercent - lowPercent + 1))) /
           100.0;
  };
  for (int round = 0; round < 6; ++round) {
    sample::SampleOptions options;
    options.prefix = scratch_.path() / std::to_string(round);
    options.practices = 1;
    // From 1 to 400, so a practice is never without claims.
    options.claimsPerPractice = 1 + static_cast<std::int64_t>(draw() % 400);
    options.seed = draw();
    options.randomDateNullShare = share(1, 95);
    options.differentInitialShare = share(0, 100);
    SCOPED_TRACE("round " + std::to_string(round) + ": " +
                 std::to_string(options.claimsPerPractice) + " claims, sample seed " +
                 std::to_string(options.seed) + ", null share " +
                 std::to_string(options.randomDateNullShare));
    const sample::SamplePractice practice = sample::MakeSampleData(options).at(0);
    const fs::path store = practice.folder / "tables.sqlite";
    const fs::path before = options.prefix / "before.sqlite";
    // Has to be taken before the Fix, as it is the only record of the old values to compare
    // against.
    fs::copy_file(store, before);
    // Each round has its own prefix, so the variable is overwritten before the window for this
    // round is made.
    setenv("WINEPREFIX", options.prefix.c_str(), 1);

    const FixOutcome outcome = PressFix(MainWindowFor(practice.dataPath));
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(outcome.completed);

    EXPECT_EQ(IntegrityCheck(store), "ok");
    const StoreComparison after = CompareClaims(store, before, true);
    EXPECT_TRUE(after.RowsKept());
    EXPECT_EQ(after.otherChanged, 0);
    std::int64_t eligible = 0;
    // The comparison's columns and kRepairedColumns are matched by index, so both must keep the
    // same order.
    for (std::size_t i = 0; i < after.columns.size(); ++i) {
      const ColumnFill& fill = after.columns[i];
      EXPECT_TRUE(fill.All()) << kRepairedColumns[i].initial << ": " << fill.filled << " of "
                              << fill.eligible << " filled, " << fill.wrong << " wrong";
      eligible += fill.eligible;
    }
    // The status counts dates, not claims: columns with 3 and 2 eligible dates give "5 dates
    // updated.", and a claim eligible in two columns counts twice.
    EXPECT_EQ(outcome.status, std::to_string(eligible) + " dates updated.");
  }
}

}  // namespace
