// The repair on a large practice under faults: whatever happens, the store
// stays whole, each of the three columns is filled in every eligible row or in
// none, nothing else changes, and a later Fix completes the repair.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "ClaimTable.h"
#include "EngineTesting.h"
#include "GuiTest.h"
#include "RepairRun.h"
#include "ScratchFolder.h"
#include "forms/Unit1.h"
#include "tools/sample/SampleData.h"

namespace fs = std::filesystem;
using namespace corvelle_test;

namespace {

constexpr const char* kStatementNames[] = {"updtPrimary", "updtSecondary", "updtTertiary"};
constexpr int kChildTimeoutMs = 120000;

sample::SampleOptions FaultSampleOptions() {
  sample::SampleOptions options;
  options.prefix = FAULT_SAMPLE_PREFIX;
  options.practices = 1;
  options.claimsPerPractice = FAULT_CLAIMS;
  options.seed = 8;
  return options;
}

// The store of the sample that the test fixture of the build made; made here
// when the test runs on its own.
fs::path SampleStore() {
  const sample::SampleOptions options = FaultSampleOptions();
  fs::path store = sample::SamplePractices(options).at(0).folder / "tables.sqlite";
  if (!fs::exists(store)) sample::MakeSampleData(options);
  return store;
}

class Faults : public corvelle_test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    folder_ = scratch_.path() / "LARGE";
    store_ = folder_ / "tables.sqlite";
    before_ = scratch_.path() / "before.sqlite";
    fs::create_directory(folder_);
    fs::copy_file(SampleStore(), store_);
    fs::copy_file(store_, before_);
  }

  void TearDown() override {
    engine::SetLockWait(engine::kLockWait);
    engine::SetStorePageLimit(0);
    GuiTest::TearDown();
  }

  std::string DataPath() const { return folder_.string(); }
  // Appended, not `"'" + ...`, which GCC 12 at -O3 warns about (-Wrestrict)
  // as an overlapping copy that is not there.
  std::string Quoted() const {
    std::string quoted = "'";
    quoted += store_.string();
    quoted += '\'';
    return quoted;
  }

  // The store is whole, each column is filled everywhere or nowhere, and no
  // other value has changed; the comparison for further checks.
  StoreComparison CheckStore() {
    EXPECT_EQ(IntegrityCheck(store_), "ok");
    // By value: no fault here can turn a number into an equal one of
    // another type, and the exact check of types would double the run time.
    StoreComparison comparison = CompareClaims(store_, before_, false);
    EXPECT_TRUE(comparison.RowsKept());
    EXPECT_EQ(comparison.otherChanged, 0);
    for (std::size_t i = 0; i < comparison.columns.size(); ++i) {
      const ColumnFill& fill = comparison.columns[i];
      EXPECT_GT(fill.eligible, 0) << kRepairedColumns[i].initial;
      EXPECT_TRUE(fill.None() || fill.All())
          << kRepairedColumns[i].initial << ": " << fill.filled << " of " << fill.eligible
          << " filled, " << fill.wrong << " wrong";
    }
    return comparison;
  }

  void ExpectNothingFilled() {
    for (const ColumnFill& fill : CheckStore().columns) EXPECT_TRUE(fill.None());
  }

  // A Fix in `window` completes, and then every column is filled.
  void ExpectFixCompletes(TForm1& window) {
    FixOutcome outcome = PressFix(window);
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(outcome.completed);
    for (const ColumnFill& fill : CheckStore().columns) EXPECT_TRUE(fill.All());
  }

  // The program run again once the cause is gone: a new connection.
  void ExpectNextRunCompletes(TForm1& window) {
    window.datapath->Disconnect();
    ExpectFixCompletes(window);
  }

  ScratchFolder scratch_{"corvelle-faults"};
  fs::path folder_, store_, before_;
};

class KilledDuringStatement : public Faults, public ::testing::WithParamInterface<int> {};

TEST_P(KilledDuringStatement, LeavesEarlierStatementsWholeAndThisOneUndone) {
  const int killed = GetParam();
  ChildProcess child({REPAIR_DRIVER, "statements", DataPath()});
  for (int i = 0; i < killed; ++i) {
    ASSERT_TRUE(child.WaitForLine(std::string("done ") + kStatementNames[i], kChildTimeoutMs));
  }
  ASSERT_TRUE(
      child.WaitForLine(std::string("running ") + kStatementNames[killed], kChildTimeoutMs));
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  child.Kill();
  const int status = child.Wait();
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  while (child.ReadLine(0)) {
  }
  for (const std::string& line : child.Lines()) {
    ASSERT_FALSE(line.starts_with(std::string("done ") + kStatementNames[killed]))
        << "the statement ended before the kill; the practice is too small";
  }
  // The statement had begun writing: SQLite's journal of it is still there.
  EXPECT_TRUE(fs::exists(store_.string() + "-journal"));

  const StoreComparison after = CheckStore();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(after.columns[i].All() && after.columns[i].filled > 0, i < killed)
        << kRepairedColumns[i].initial;
  }
  ExpectFixCompletes(MainWindowFor(DataPath()));
}

INSTANTIATE_TEST_SUITE_P(EachStatement, KilledDuringStatement, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return kStatementNames[info.param]; });

TEST_F(Faults, ALockHeldPastTheWaitFailsNamingTheLockAndAFixAfterItsReleaseCompletes) {
  engine::SetLockWait(std::chrono::milliseconds(300));
  ChildProcess holder({REPAIR_DRIVER, "hold-lock", store_.string(), "2000"});
  ASSERT_TRUE(holder.WaitForLine("locked", kChildTimeoutMs));
  TForm1& window = MainWindowFor(DataPath());
  const FixOutcome outcome = PressFix(window);
  EXPECT_EQ(outcome.error, "updtPrimary: Error 5035: The table store " + Quoted() +
                               " is locked by another program; gave up after waiting 300 "
                               "milliseconds (database is locked)");
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(outcome.status, "__");
  ASSERT_TRUE(holder.WaitForLine("released", kChildTimeoutMs));
  EXPECT_EQ(holder.Wait(), 0);
  ExpectNothingFilled();
  ExpectFixCompletes(window);
}

TEST_F(Faults, ALockHeldLessThanTheWaitOnlyDelaysTheRepair) {
  engine::SetLockWait(std::chrono::milliseconds(20000));
  ChildProcess holder({REPAIR_DRIVER, "hold-lock", store_.string(), "1000"});
  ASSERT_TRUE(holder.WaitForLine("locked", kChildTimeoutMs));
  ExpectFixCompletes(MainWindowFor(DataPath()));
  EXPECT_EQ(holder.Wait(), 0);
}

// A store that may not be written, or is not a whole store: the first
// statement fails with the engine's words, and the file stays as it was.
struct BadStore {
  friend void PrintTo(const BadStore& bad, std::ostream* out) { *out << bad.name; }
  const char* name;
  std::function<void(const fs::path& store)> spoil;
  const char* engineText;  // after "The table store '...'" or the statement's failure on it
};

std::string NotADatabase() {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "Claims moved to the new system on 2009-04-01.\n";
  return text;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::remove(file);
  FILE* out = std::fopen(file.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

const char* const kReadOnly =
    " is read-only: the file or its folder may not be written (attempt to write a readonly "
    "database)";

const BadStore kBadStores[] = {
    {"StoreReadOnly", [](const fs::path& store) { chmod(store.c_str(), 0444); }, kReadOnly},
    {"FolderReadOnly", [](const fs::path& store) { chmod(store.parent_path().c_str(), 0555); },
     kReadOnly},
    {"NotADatabase", [](const fs::path& store) { WriteFile(store, NotADatabase()); },
     ": file is not a database"},
    {"Truncated", [](const fs::path& store) { fs::resize_file(store, fs::file_size(store) / 2); },
     ": database disk image is malformed"},
};

class BadStores : public Faults, public ::testing::WithParamInterface<BadStore> {};

TEST_P(BadStores, FailWithAClearErrorAndLoseNothing) {
  GetParam().spoil(store_);
  const std::string spoilt = FileBytes(store_);
  TForm1& window = MainWindowFor(DataPath());
  const FixOutcome outcome = PressFix(window);
  const std::string text = GetParam().engineText;
  const std::string subject = text.starts_with(" is")
                                  ? "The table store " + Quoted()
                                  : "The statement failed on the table store " + Quoted();
  EXPECT_EQ(outcome.error, "updtPrimary: Error 7200: " + subject + text);
  EXPECT_FALSE(outcome.completed);
  EXPECT_TRUE(FileBytes(store_) == spoilt) << "the store was changed";
  EXPECT_FALSE(fs::exists(store_.string() + "-journal"));

  chmod(folder_.c_str(), 0755);
  chmod(store_.c_str(), 0644);
  fs::copy_file(before_, store_, fs::copy_options::overwrite_existing);
  ExpectNothingFilled();
  ExpectNextRunCompletes(window);
}

INSTANTIATE_TEST_SUITE_P(Each, BadStores, ::testing::ValuesIn(kBadStores),
                         [](const auto& info) { return info.param.name; });

TEST_F(Faults, AFullDiskFailsTheStatementWhollyAndAFixWithRoomCompletes) {
  engine::SetStorePageLimit(PageCount(store_) + 50);
  TForm1& window = MainWindowFor(DataPath());
  const FixOutcome outcome = PressFix(window);
  EXPECT_EQ(outcome.error, "updtPrimary: Error 7200: The statement failed on the table store " +
                               Quoted() + ": database or disk is full");
  EXPECT_FALSE(outcome.completed);
  ExpectNothingFilled();
  engine::SetStorePageLimit(0);
  ExpectNextRunCompletes(window);
}

}  // namespace
