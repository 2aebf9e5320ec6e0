// The Fix button on the real main window, run through the whole program on a
// sample practice chosen in the chooser.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "ClaimTable.h"
#include "EngineTesting.h"
#include "GuiTest.h"
#include "ProgramTest.h"
#include "forms/Unit1.h"

using namespace corvelle_test;

namespace {

// Has to be the practice that Ok picks in the chooser, because the tests arrange and check this
// practice's store.
const char* const kFirstPractice = "Family Care Center";  // the chooser's first row by name

// Runs the program, leaves it to `answerer` to pick a practice (or not), and
// once the main window is shown runs `script` and presses Exit.
int RunThenExit(const std::function<void()>& script) {
  // The watch must exist before the program starts, as RunCorvelle returns only once the program
  // has ended. Without the click on Button2 after the script, the main window would stay open and
  // the test would hang.
  MainWindowWatch watch([script] {
    script();
    Click(Form1->Button2);
  });
  return RunCorvelle();
}

// Presses Fix and gives what Label2 reads afterwards.
std::string PressFix() {
  // The caption is read as soon as the click returns, so the repair and its message box have to be
  // over by then.
  Click(Form1->Button1);
  return Form1->Label2->Caption();
}

// One case: the eligible claims per payer before the first Fix, and the text Label2 must show
// after it. The name becomes the end of the test's name.
struct TotalCase {
  const char* name;
  std::array<int, 3> eligible;
  std::string status;
};

class FixTotal : public ::testing::TestWithParam<TotalCase> {};

// Only the chooser gets a queued answer; the boxes after it are closed by the answerer's default.
// The second press finds every date already filled, so it must report 0 and not repeat the first
// total.
TEST_P(FixTotal, ShowsTheSumOfTheThreeCountsThenTheBox) {
  SamplePrefix prefix;
  const auto store = prefix.Store(kFirstPractice);
  ArrangeEligible(store, GetParam().eligible);
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  std::string first;
  std::string second;
  // Starts as the value the test rejects, so a script that never ran cannot pass.
  bool fixEnabledAfter = false;
  EXPECT_EQ(RunThenExit([&] {
              first = PressFix();
              fixEnabledAfter = Form1->Button1->Enabled();
              second = PressFix();
            }),
            0);
  EXPECT_EQ(first, GetParam().status);
  EXPECT_EQ(second, "0 dates updated.");
  EXPECT_TRUE(fixEnabledAfter);
  ASSERT_EQ(answerer.Seen().size(), 3u);  // the chooser, then one box per Fix
  const SeenModal& box = answerer.Seen()[1];
  EXPECT_EQ(box.caption, "Corvelle");
  EXPECT_EQ(box.text, "Process Completed.");
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
  for (int payer = 0; payer < 3; ++payer) EXPECT_EQ(Eligible(store, payer), 0);
}

// The total is the plain sum, 4 + 0 + 2 = 6 in the first case. The wording has no singular, hence
// "1 dates", and a repair with nothing to fill still reports its 0.
INSTANTIATE_TEST_SUITE_P(Counts, FixTotal,
                         ::testing::Values(TotalCase{"FourNoneTwo", {4, 0, 2}, "6 dates updated."},
                                           TotalCase{"One", {0, 1, 0}, "1 dates updated."},
                                           TotalCase{"Nothing", {0, 0, 0}, "0 dates updated."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected result is built on a copy taken before the run, so the program's own statements are
// compared with SQL written separately. The checks before the run make sure the sample can expose
// a wrong repair.
TEST(Fix, FillsOnlyEmptyInitialDatesWhoseBillingDateIsSet) {
  SamplePrefix prefix(SmallSample(3, 400));
  const auto store = prefix.Store(kFirstPractice);
  ScratchFolder folder;
  const auto expected = folder.path() / "expected.sqlite";
  std::filesystem::copy_file(store, expected);
  ApplyExpectedRepair(expected);
  // The sample holds every kind of claim that the repair must tell apart.
  for (int payer = 0; payer < 3; ++payer) {
    const std::string initial = InitialColumn(payer);
    const std::string billing = BillingColumn(payer);
    // A comparison with NULL is not true in SQL, so this counts claims that have both dates and
    // where they differ. Those show a repair that overwrites dates already filled.
    EXPECT_NE(QueryText(store, "SELECT count(*) FROM MWCLA WHERE " + initial + " <> " + billing),
              "0");
    EXPECT_NE(QueryText(store, "SELECT count(*) FROM MWCLA WHERE " + billing + " IS NULL"), "0");
    EXPECT_GT(Eligible(store, payer), 0);
  }
  // Claims that need the first date but already have the second: a repair that judged a claim as a
  // whole, not payer by payer, would get these wrong.
  EXPECT_NE(QueryText(store,
                      "SELECT count(*) FROM MWCLA WHERE \"Initial Billing Date 1\" IS NULL AND"
                      " \"Primary Billing Date\" IS NOT NULL AND \"Initial Billing Date 2\" IS NOT"
                      " NULL"),
            "0");
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  EXPECT_EQ(RunThenExit([] { PressFix(); }), 0);
  EXPECT_EQ(RowsDiffering(store, expected), 0);
}

// Each statement's work stands on its own: the first one's 3 dates stay filled, and the third
// one's 3 claims stay eligible because it never ran. Payer 1 is not counted, its column being
// gone.
TEST(Fix, FailingSecondStatementKeepsTheFirstsDatesAndSkipsTheThird) {
  SamplePrefix prefix;
  const auto store = prefix.Store(kFirstPractice);
  ArrangeSecondStatementFailing(store, {3, 3, 3});
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  std::string label2;
  bool fixEnabledAfter = false;
  EXPECT_EQ(RunThenExit([&] {
              label2 = PressFix();
              fixEnabledAfter = Form1->Button1->Enabled();
            }),
            0);
  EXPECT_EQ(label2, "__");
  EXPECT_TRUE(fixEnabledAfter);
  ASSERT_EQ(answerer.Seen().size(), 2u);
  const SeenModal& box = answerer.Seen()[1];
  EXPECT_EQ(box.caption, "Corvelle");
  // rfind from position 0 tests for a prefix, which leaves the rest of the message open.
  EXPECT_EQ(box.text.rfind("updtSecondary: ", 0), 0u) << box.text;
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(Eligible(store, 0), 0);
  EXPECT_EQ(Eligible(store, 2), 3);
}

// The store is missing while the practice is chosen, then appears, then is replaced by another
// file under the same path. Each press must open what is there at that moment.
TEST(Fix, RunsOnTheStoreThatIsOnDiskWhenItRuns) {
  SamplePrefix prefix;
  const auto store = prefix.Store(kFirstPractice);
  ArrangeEligible(store, {2, 1, 1});
  ScratchFolder folder;
  const auto backup = folder.path() / "backup.sqlite";
  std::filesystem::copy_file(store, backup);
  std::filesystem::remove(store);
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  std::vector<std::string> labels;
  EXPECT_EQ(RunThenExit([&] {
              labels.push_back(PressFix());  // the practice has no store yet
              // Copied and not moved, because the same backup is needed again for the restore.
              // Both files hold 2 + 1 + 1 = 4 eligible claims. A connection still on the replaced
              // file would find them filled and report 0 on the last press.
              std::filesystem::copy_file(backup, store);
              labels.push_back(PressFix());
              ReplaceByRename(store, backup);  // a restore of the store as it was
              labels.push_back(PressFix());
            }),
            0);
  EXPECT_EQ(labels, (std::vector<std::string>{"__", "4 dates updated.", "4 dates updated."}));
  ASSERT_EQ(answerer.Seen().size(), 4u);
  EXPECT_EQ(answerer.Seen()[1].text.rfind("updtPrimary: Error 7042: ", 0), 0u)
      << answerer.Seen()[1].text;
  for (int payer = 0; payer < 3; ++payer) EXPECT_EQ(Eligible(store, payer), 0);
}

TEST(Fix, StatementStoppedByATriggerOnItsLastClaimChangesNoClaim) {
  SamplePrefix prefix(SmallSample(3, 100));
  const auto store = prefix.Store(kFirstPractice);
  ArrangeEligible(store, {40, 2, 2});
  // The trigger is to stop the eligible claim with the highest row id. In row id order, 39 of the
  // 40 are already filled when it fires.
  const std::string last = QueryText(store,
                                     "SELECT max(rowid) FROM MWCLA WHERE \"Initial Billing Date 1\""
                                     " IS NULL AND \"Primary Billing Date\" IS NOT NULL");
  // RAISE(FAIL) stops the statement but keeps the rows it has already changed, unlike ABORT, which
  // undoes them. The 40 claims still eligible at the end therefore show that the partial work was
  // rolled back. The trigger is created after arranging, since it also fires when a date is set to
  // NULL.
  RunSql(store,
         "CREATE TRIGGER ClosedPeriod BEFORE UPDATE OF \"Initial Billing Date 1\" ON MWCLA"
         " WHEN new.rowid = " +
             last + " BEGIN SELECT RAISE(FAIL, 'the claim lies in a closed period'); END");
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  std::string label2;
  EXPECT_EQ(RunThenExit([&] { label2 = PressFix(); }), 0);
  EXPECT_EQ(label2, "__");
  ASSERT_EQ(answerer.Seen().size(), 2u);
  EXPECT_EQ(answerer.Seen()[1].text.rfind("updtPrimary: Error 7200: ", 0), 0u)
      << answerer.Seen()[1].text;
  EXPECT_EQ(Eligible(store, 0), 40);
}

// Without MWDBLIST the chooser fails, yet the main window still opens. Fix with an empty path must
// then stop at its error box, without connecting and without touching the store.
TEST(Fix, EmptyConnectPathAfterAFailedChooser) {
  SamplePrefix prefix;
  RunSql(prefix.RootStore(), "DROP TABLE MWDBLIST");
  const auto store = prefix.Store(kFirstPractice);
  ScratchFolder folder;
  const auto before = folder.path() / "before.sqlite";
  std::filesystem::copy_file(store, before);
  ModalAnswerer answerer;  // Enter on the chooser's error box, then on the Fix's
  bool connected = true;
  EXPECT_EQ(RunThenExit([&] {
              Form1->datapath->SetConnectPath("");
              PressFix();
              connected = Form1->datapath->IsConnected();
            }),
            0);
  ASSERT_EQ(answerer.Seen().size(), 2u);
  EXPECT_EQ(answerer.Seen()[1].text,
            "Must specify connection string before getting a server connection.");
  EXPECT_FALSE(connected);
  EXPECT_EQ(RowsDiffering(store, before), 0);
}

// The counts that the engine reports for the three statements, whatever
// they changed; nullopt for none.
struct EngineCounts {
  // GoogleTest finds this function through the argument's type and prints the case's name in its
  // messages.
  friend void PrintTo(const EngineCounts& c, std::ostream* out) { *out << c.name; }
  const char* name;
  std::array<std::optional<std::int64_t>, 3> counts;
  std::string status;
};

class FixTotalOfEngineCounts : public ::testing::TestWithParam<EngineCounts> {
 protected:
  // The hooks belong to the engine and outlive the test body, whose locals they refer to. Clearing
  // them here also covers a test that ended early.
  void TearDown() override {
    engine::SetCountWithheld(nullptr);
    engine::SetCountReported(nullptr);
  }
  // Which of the three statements `sql` is.
  static int StatementOf(const std::string& sql) {
    // "Set " is part of the search because the initial column can also stand in a statement's
    // condition. The case must match the stored text.
    for (int payer = 0; payer < 3; ++payer) {
      if (sql.find("Set " + InitialColumn(payer)) != std::string::npos) return payer;
    }
    ADD_FAILURE() << "not one of the three statements: " << sql;
    return 0;
  }
};

TEST_P(FixTotalOfEngineCounts, AddUpAsThirtyTwoBitCounts) {
  SamplePrefix prefix;
  const auto& counts = GetParam().counts;
  // A case without a count is withheld by the first hook; the others are replaced by the second.
  // The real changes do not matter here, so the store is not arranged.
  engine::SetCountWithheld([&](const std::string& sql) { return !counts[StatementOf(sql)]; });
  engine::SetCountReported([&](const std::string& sql) { return counts[StatementOf(sql)]; });
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  std::string label2;
  EXPECT_EQ(RunThenExit([&] { label2 = PressFix(); }), 0);
  EXPECT_EQ(label2, GetParam().status);
}

constexpr std::int64_t kMax32 = 2147483647;  // the largest 32-bit count

// A withheld count adds -1, so 5 - 1 + 2 gives 6 and three of them give -3. Twice the largest
// count plus 2 is 4294967296, exactly 2^32, which wraps to 0. The last case tells capping from
// truncation: cut to 32 bits, 2^32 + 2 would read as 2.
INSTANTIATE_TEST_SUITE_P(
    Counts, FixTotalOfEngineCounts,
    ::testing::Values(
        EngineCounts{"NoneGiven", {std::nullopt, std::nullopt, std::nullopt}, "-3 dates updated."},
        EngineCounts{"SecondNotGiven", {5, std::nullopt, 2}, "6 dates updated."},
        EngineCounts{"LargestCount", {kMax32, 0, 0}, "2147483647 dates updated."},
        // The total wraps as a 32-bit sum does, past the largest to the
        // smallest and back; it neither grows past 32 bits nor stops.
        EngineCounts{"TotalPastTheLargest", {kMax32, 1, 0}, "-2147483648 dates updated."},
        EngineCounts{"TotalWrapsBack", {kMax32, 1, std::nullopt}, "2147483647 dates updated."},
        EngineCounts{"TotalRoundTheWholeRange", {kMax32, kMax32, 2}, "0 dates updated."},
        // A count beyond 32 bits stops at the largest rather than wrapping.
        EngineCounts{"CountPastTheLargest", {kMax32 + 1, 0, 0}, "2147483647 dates updated."},
        EngineCounts{
            "CountPast32Bits", {(std::int64_t{1} << 32) + 2, 0, 0}, "2147483647 dates updated."}),
    [](const auto& info) { return std::string(info.param.name); });

class StoredStatements : public GuiTest {};

// The form is created without running the program, so the statements are read before any repair.
// The lengths include the two characters ending each line, so a change to plain line feeds would
// shorten each text by 6.
TEST_F(StoredStatements, AreSixLinesEachEndingInCrLf) {
  Application->CreateForm(Form1);
  const std::pair<TAdsQuery*, std::size_t> statements[] = {
      {Form1->updtPrimary, 155}, {Form1->updtSecondary, 159}, {Form1->updtTertiary, 157}};
  for (const auto& [query, length] : statements) {
    const std::string text = query->SQLText();
    EXPECT_EQ(text.size(), length) << query->Name();
    EXPECT_EQ(query->SQL().size(), 6u) << query->Name();
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << query->Name();
    EXPECT_EQ(query->SQL()[4], " and ") << query->Name();
  }
}

}  // namespace
