// The whole program block in-process on a sample prefix: what the main window
// shows after its show handler, by the way the run was started.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "GuiTest.h"
#include "ProgramTest.h"
#include "forms/Unit1.h"
#include "forms/frmChoosePracticefrm.h"
#include "platform/vcl/qt/QtControl.h"

using namespace corvelle_test;

namespace {

const char* const kFirstPractice = "Family Care Center";  // the chooser's first row by name

void ClickExit() {
  Click(Form1->Button2);
}

// Taking the first practice in the chooser fills the caption and the data path but opens no
// connection; the run then stays in the main window until the script clicks Button2, and ends with
// 0.
TEST(MainWindow, ChosenPracticeGoesIntoTheCaptionAndTheConnection) {
  SamplePrefix prefix;
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  bool fixHasTheFocus = false;  // the first tab stop
  MainWindowWatch watch([&] {
    fixHasTheFocus = WidgetOf(Form1)->focusWidget() == WidgetOf(Form1->Button1);
    ClickExit();
  });
  EXPECT_EQ(RunCorvelle(), 0);
  EXPECT_TRUE(fixHasTheFocus);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].caption, "Choose A Practice");
  EXPECT_FALSE(answerer.Seen()[0].mainWindowVisible);
  MainWindowState state = watch.State();
  EXPECT_EQ(state.caption, std::string("Corvelle... ") + kFirstPractice);
  EXPECT_EQ(state.label1, "Version: 1.0.1.0");
  EXPECT_EQ(state.label2, "__");
  EXPECT_TRUE(state.fixEnabled);
  EXPECT_FALSE(state.timerEnabled);
  EXPECT_EQ(state.connectPath, prefix.Practice(kFirstPractice).dataPath);
  EXPECT_FALSE(state.connected);
  EXPECT_EQ(state.windowState, wsNormal);
}

class LeavingTheChooser : public ::testing::TestWithParam<Answer> {};

TEST_P(LeavingTheChooser, EndsTheProgramByItselfWithTheStoredCaption) {
  SamplePrefix prefix;
  ModalAnswerer answerer;
  answerer.Then(GetParam());
  MainWindowWatch watch;  // no script: nobody touches the main window
  EXPECT_EQ(RunCorvelle(), 0);
  EXPECT_EQ(answerer.Seen().size(), 1u);
  MainWindowState state = watch.State();
  // The caption keeps its stored text because no practice was chosen, yet Label1 already has the
  // version: giving up the choice does not cut the show handler short before that.
  EXPECT_EQ(state.caption, "Pellory");
  EXPECT_EQ(state.label1, "Version: 1.0.1.0");
  EXPECT_EQ(state.connectPath, StoredConnectPath());
}

INSTANTIATE_TEST_SUITE_P(ExitOrCloseBox, LeavingTheChooser,
                         ::testing::Values(ClickButton("Exit"), CloseWindow));

TEST(MainWindow, FailingChooserShowsTheErrorFirstThenTheStoredWindow) {
  SamplePrefix prefix;
  RunSql(prefix.RootStore(), "DROP TABLE MWDBLIST");
  ModalAnswerer answerer;
  // An error leaves the main window open, unlike Exit in the chooser, so the script has to end
  // this run.
  MainWindowWatch watch(ClickExit);
  EXPECT_EQ(RunCorvelle(), 0);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  const SeenModal& box = answerer.Seen()[0];
  EXPECT_EQ(box.caption, "Corvelle");
  // rfind with start 0 finds the text only at the very front, so this checks the prefix and leaves
  // the rest of the message open.
  EXPECT_EQ(box.text.rfind("MWDBLIST: ", 0), 0u) << box.text;
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_FALSE(box.mainWindowVisible);
  MainWindowState state = watch.State();
  EXPECT_EQ(state.caption, "Pellory");
  // Still the stored text: the error ended the show handler before the version was written, where
  // leaving the chooser by Exit lets it get that far.
  EXPECT_EQ(state.label1, "Label1");
  EXPECT_EQ(state.label2, "__");
  EXPECT_TRUE(state.fixEnabled);
  EXPECT_FALSE(state.timerEnabled);
  EXPECT_EQ(state.connectPath, StoredConnectPath());
}

// One command line and the connection path it must give. name becomes the end of the test's name,
// so it must be unique and hold only letters, digits or underscores.
struct ArgumentCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string dataPath;
};

class DataPathArgument : public ::testing::TestWithParam<ArgumentCase> {};

// Exit during the wait ends the run before any statement: exit status 2.
TEST_P(DataPathArgument, ArmsTheUnattendedRunWithoutTheChooser) {
  SamplePrefix prefix;
  ModalAnswerer answerer;
  MainWindowWatch watch(ClickExit);
  EXPECT_EQ(RunCorvelle(GetParam().arguments), 2);
  EXPECT_TRUE(answerer.Seen().empty());
  MainWindowState state = watch.State();
  EXPECT_EQ(state.caption, "Corvelle... ");
  EXPECT_EQ(state.label1, "Version: 1.0.1.0");
  EXPECT_EQ(state.label2, "Processing Claims...");
  EXPECT_EQ(state.label2Color, clBlue);
  EXPECT_FALSE(state.fixEnabled);
  EXPECT_TRUE(state.timerEnabled);
  // The argument arrives unaltered: c:\medidata\tutor gets neither upper case nor a closing
  // backslash, and the blanks around a path stay.
  EXPECT_EQ(state.connectPath, GetParam().dataPath);
  EXPECT_FALSE(state.connected);
}

// A single blank counts as an argument, while an empty word is skipped and the next word takes its
// place; a second path after the one used is ignored.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DataPathArgument,
    ::testing::Values(
        ArgumentCase{"Path", {"C:\\MediData\\TUTOR\\"}, "C:\\MediData\\TUTOR\\"},
        ArgumentCase{"LowerCaseNoBackslash", {"c:\\medidata\\tutor"}, "c:\\medidata\\tutor"},
        ArgumentCase{
            "SecondIgnored", {"C:\\MediData\\TUTOR\\", "C:\\X\\"}, "C:\\MediData\\TUTOR\\"},
        ArgumentCase{"WithBlanks", {" C:\\Medi Data\\ "}, " C:\\Medi Data\\ "},
        ArgumentCase{"OneBlank", {" "}, " "},
        ArgumentCase{"EmptyWordSkipped", {"", "C:\\MediData\\TUTOR\\"}, "C:\\MediData\\TUTOR\\"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindow, EmptyWordsAloneAreNoArgument) {
  SamplePrefix prefix;
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Exit"));
  MainWindowWatch watch;
  EXPECT_EQ(RunCorvelle({"", ""}), 0);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].caption, "Choose A Practice");
  EXPECT_FALSE(watch.State().timerEnabled);
}

TEST(MainWindow, StartedMaximised) {
  SamplePrefix prefix;
  StartupShowCommand maximised(SW_SHOWMAXIMIZED);
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  MainWindowWatch watch(ClickExit);
  EXPECT_EQ(RunCorvelle(), 0);
  EXPECT_EQ(watch.State().windowState, wsMaximized);
}

TEST(MainWindow, StartedMinimisedRunsNothingUntilTheFirstRestore) {
  SamplePrefix prefix;
  StartupShowCommand minimised(SW_SHOWMINNOACTIVE);
  ModalAnswerer answerer;
  answerer.Then(ClickButton("Ok"));
  MainWindowWatch watch(ClickExit);
  // The starting values differ from the expected ones, 99 against 0 for instance, so the test
  // fails if the timer's function never runs.
  std::string label1BeforeRestore;
  bool timerBeforeRestore = true;
  std::size_t modalsBeforeRestore = 99;
  // Queued before the run and fired by the run's event loop, this looks at the form while it is
  // still minimised and then restores it, which lets the show handler go ahead.
  QTimer::singleShot(300, [&] {
    label1BeforeRestore = Form1->Label1->Caption();
    timerBeforeRestore = Form1->Timer1->Enabled();
    modalsBeforeRestore = answerer.Seen().size();
    WidgetOf(Form1)->showNormal();
  });
  // The restore arms the unattended run and the script then clicks Button2 during the wait, hence
  // 2 rather than 0.
  EXPECT_EQ(RunCorvelle({"C:\\MediData\\TUTOR\\"}), 2);
  EXPECT_EQ(label1BeforeRestore, "Label1");
  EXPECT_FALSE(timerBeforeRestore);
  EXPECT_EQ(modalsBeforeRestore, 0u);
  MainWindowState state = watch.State();
  EXPECT_EQ(state.label2, "Processing Claims...");
  EXPECT_TRUE(state.timerEnabled);
  EXPECT_EQ(state.windowState, wsNormal);
}

// Closed by the close command of its task-bar entry while it still waits
// minimised, the unattended run has repaired nothing.
TEST(MainWindow, StartedMinimisedWithADataPathAndClosedBeforeTheFirstRestoreEndsWithTwo) {
  SamplePrefix prefix;
  StartupShowCommand minimised(SW_SHOWMINNOACTIVE);
  // No script is given: the queued close ends this run before the window is restored, so Shown
  // must stay false.
  MainWindowWatch watch;
  QTimer::singleShot(300, [] { WidgetOf(Form1)->close(); });
  EXPECT_EQ(RunCorvelle({"C:\\MediData\\TUTOR\\"}), 2);
  EXPECT_FALSE(watch.Shown());
}

}  // namespace
