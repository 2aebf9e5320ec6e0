/*
 * Runs the practice chooser on a scratch Wine prefix and plays the user while its modal window is
 * up. SetUp writes the sample data and sets WINEPREFIX before it creates the form; Choose queues
 * the answers, makes the blocking call and then checks what it left behind. The gestures run
 * inside that call and find the controls through the global frmChoosePractice, so the form must
 * exist by then.
 */
#include "ChooserFixture.h"

#include <stdlib.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <utility>

#include "platform/vcl/qt/QtControl.h"
#include "tools/sample/RegistryText.h"
#include "tools/sample/SampleData.h"

namespace corvelle_test {

namespace {

QTableView* Grid() {
  // The cast is unchecked and relies on the grid control being backed by a QTableView.
  return static_cast<QTableView*>(WidgetOf(frmChoosePractice->DBGrid1));
}

}  // namespace

void ChooserTest::SetUp() {
  GuiTest::SetUp();
  MakeSamplePrefix();
  setenv("WINEPREFIX", prefix.path().c_str(), 1);
  Application->CreateForm(frmChoosePractice);
}

void ChooserTest::TearDown() {
  unsetenv("WINEPREFIX");
  GuiTest::TearDown();
}

void ChooserTest::MakeSamplePrefix() const {
  sample::SampleOptions options;
  options.prefix = prefix.path();
  options.claimsPerPractice = 5;
  sample::MakeSampleData(options);
}

std::filesystem::path ChooserTest::ListStore() const {
  return sample::RootDataFolder(prefix.path()) / "tables.sqlite";
}

std::filesystem::path ChooserTest::PracticeStore(const std::string& folder) const {
  return sample::RootDataFolder(prefix.path()) / folder / "tables.sqlite";
}

void ChooserTest::SetRootDataPath(const std::string& path) const {
  // Replaces the whole hive; the temporary stream closes at the end of the statement, so the file
  // is complete before the next Choose.
  std::ofstream(prefix.path() / "user.reg", std::ios::binary | std::ios::trunc)
      << sample::SampleUserHive(path);
}

void ChooserTest::RemoveHive() const {
  std::filesystem::remove(prefix.path() / "user.reg");
}

ChooserCall ChooserTest::Choose(bool exitMode, const std::vector<Answer>& answers) {
  ChooserCall call;
  ModalAnswerer answerer(CloseWindow);
  for (const Answer& answer : answers) answerer.Then(answer);
  Watchdog watchdog("the chooser call to return");
  try {
    // The out arguments are the call's own fields, so after a throw they still show whether
    // anything was written to them.
    frmChoosePractice->ChoosePractice(exitMode, call.name, call.path);
  } catch (const Exception& error) {
    call.failure = error.ClassName() + ": " + error.Message();
  }
  call.seen = answerer.Seen();
  EXPECT_FALSE(frmChoosePractice->AdsConnectionRootDataPath->IsConnected());
  EXPECT_FALSE(frmChoosePractice->MWDBLIST->Active());
  EXPECT_EQ(OpenHandles(ListStore()), 0);
  EXPECT_FALSE(frmChoosePractice->Showing());
  return call;
}

void ClickOk(QWidget* chooser) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
  QTest::mouseClick(WidgetOf(frmChoosePractice->Button1), Qt::LeftButton);
}

void ClickExitOrCancel(QWidget* chooser) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
  QTest::mouseClick(WidgetOf(frmChoosePractice->Button2), Qt::LeftButton);
}

// Rows count from 0 in the grid's order: 2 is "Tutorial Data", the last of the three sample rows,
// and 3 would fail the assertion. The row is captured by value because the answer runs after this
// function has returned.
Answer DoubleClickRow(int row) {
  return [row](QWidget* chooser) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
    QTableView* grid = Grid();
    ASSERT_LT(row, grid->model()->rowCount());
    DoubleClick(grid->viewport(), Qt::LeftButton,
                grid->visualRect(grid->model()->index(row, 0)).center());
  };
}

void DoubleClickBelowTheRows(QWidget* chooser) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
  QWidget* cells = Grid()->viewport();
  // Ten pixels above the lower edge, which is clear of the rows while the list is too short to
  // fill the grid.
  DoubleClick(cells, Qt::LeftButton, QPoint(20, cells->height() - 10));
}

void ArrowDownThenAltO(QWidget* chooser) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(chooser));
  // The keys go where the user's would: to whatever has the focus.
  for (auto [key, modifiers] :
       {std::pair{Qt::Key_Down, Qt::NoModifier}, std::pair{Qt::Key_O, Qt::AltModifier}}) {
    // Looked up anew for each key, since the first may move the focus.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "nothing has the keyboard focus";
    QTest::keyClick(focused, key, modifiers);
  }
}

}  // namespace corvelle_test
