// The unattended run: the program started with a practice's data path, its
// one timer event, and how it ends.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <filesystem>

#include "ClaimTable.h"
#include "EngineTesting.h"
#include "GuiTest.h"
#include "ProgramTest.h"
#include "forms/Unit1.h"

using namespace corvelle_test;
using Clock = std::chrono::steady_clock;

namespace {

const char* const kPractice = "Family Care Center";

// Counts the runs of the first statement (one per repair) and notes when the
// first began, from the engine's side.
class RepairRuns {
 public:
  RepairRuns() {
    engine::SetCountWithheld([this](const std::string& sql) {
      if (sql.find("\"Initial Billing Date 1\" =") != std::string::npos) {
        if (runs_++ == 0) first_ = Clock::now();
      }
      return false;
    });
  }
  ~RepairRuns() { engine::SetCountWithheld(nullptr); }
  RepairRuns(const RepairRuns&) = delete;
  RepairRuns& operator=(const RepairRuns&) = delete;

  int Runs() const { return runs_; }
  Clock::time_point First() const { return first_; }

 private:
  int runs_ = 0;
  Clock::time_point first_;
};

// What the main window holds some time after an error box was closed.
struct AfterFailure {
  std::string label2;
  TColor label2Color = clWindowText;
  bool fixEnabled = false;
  bool timerEnabled = true;
  bool terminated = true;
};

// Closes the error box, waits longer than the timer's period and notes the
// window's state, then runs `next`.
Answer CloseThenLook(AfterFailure& seen, std::function<void()> next) {
  return [&seen, next](QWidget* box) {
    PressEnter(box);
    QTimer::singleShot(1500, [&seen, next] {
      seen = {Form1->Label2->Caption(), Form1->Label2->Font().Color(), Form1->Button1->Enabled(),
              Form1->Timer1->Enabled(), Application->Terminated()};
      next();
    });
  };
}

void PressExit() {
  Click(Form1->Button2);
}

class UnattendedRun : public ::testing::Test {
 protected:
  // Starts the program with the practice's data path; its exit status.
  int Run() { return RunCorvelle({prefix.Practice(kPractice).dataPath}); }

  SamplePrefix prefix;
  const std::filesystem::path store = prefix.Store(kPractice);
};

TEST_F(UnattendedRun, RepairsOnceNoSoonerThanASecondAfterTheShowAndEnds) {
  ArrangeEligible(store, {2, 1, 1});
  RepairRuns runs;
  MainWindowWatch watch;
  ModalAnswerer answerer;
  std::string label2;
  TColor label2Color = clWindowText;
  answerer.Then([&](QWidget* box) {
    label2 = Form1->Label2->Caption();
    label2Color = Form1->Label2->Font().Color();
    PressEscape(box);
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(runs.Runs(), 1);
  EXPECT_GE(runs.First() - watch.State().at, std::chrono::milliseconds(1000));
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].text, "Process Completed.");
  EXPECT_EQ(label2, "4 dates updated.");
  EXPECT_EQ(label2Color, clBlue);
  for (int payer = 0; payer < 3; ++payer) EXPECT_EQ(Eligible(store, payer), 0);
}

TEST_F(UnattendedRun, ExitDuringTheWaitRunsNoStatement) {
  ScratchFolder folder;
  const auto before = folder.path() / "before.sqlite";
  std::filesystem::copy_file(store, before);
  RepairRuns runs;
  MainWindowWatch watch(PressExit);
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(runs.Runs(), 0);
  EXPECT_EQ(RowsDiffering(store, before), 0);
}

TEST_F(UnattendedRun, FailureKeepsTheProgramOpenAndExitThenGivesTwo) {
  RunSql(store, "DROP TABLE MWCLA");
  ModalAnswerer answerer;
  AfterFailure seen;
  answerer.Then(CloseThenLook(seen, PressExit));
  EXPECT_EQ(Run(), 2);
  ASSERT_EQ(answerer.Seen().size(), 1u);  // no second timer event
  EXPECT_EQ(answerer.Seen()[0].caption, "Corvelle");
  EXPECT_EQ(answerer.Seen()[0].text.rfind("updtPrimary: ", 0), 0u) << answerer.Seen()[0].text;
  EXPECT_EQ(seen.label2, "Processing Claims...");
  EXPECT_EQ(seen.label2Color, clBlue);
  EXPECT_TRUE(seen.fixEnabled);
  EXPECT_FALSE(seen.timerEnabled);
  EXPECT_FALSE(seen.terminated);
}

TEST_F(UnattendedRun, FixAfterAFailureRepairsAndStaysOpen) {
  ArrangeSecondStatementFailing(store, {1, 1, 1});
  ModalAnswerer answerer;
  AfterFailure seen;
  std::string label2;
  std::string expected;
  bool terminatedAfterFix = true;
  answerer.Then(CloseThenLook(seen, [&] {
    RestoreSecondInitialColumn(store);
    // The first statement filled its date before the failure; the third has
    // its one still to fill.
    expected = std::to_string(Eligible(store, 1) + 1) + " dates updated.";
    Click(Form1->Button1);
    label2 = Form1->Label2->Caption();
    QTimer::singleShot(300, [&] {
      terminatedAfterFix = Application->Terminated();
      PressExit();
    });
  }));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(answerer.Seen()[0].text.rfind("updtSecondary: ", 0), 0u) << answerer.Seen()[0].text;
  ASSERT_EQ(answerer.Seen().size(), 2u);
  EXPECT_EQ(answerer.Seen()[1].text, "Process Completed.");
  EXPECT_EQ(seen.label2, "Processing Claims...");
  EXPECT_EQ(label2, expected);
  EXPECT_FALSE(terminatedAfterFix);
}

}  // namespace
