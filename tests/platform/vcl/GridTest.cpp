// The data-aware grid on a chooser-like window, driven with real mouse and
// key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "GridForm.h"
#include "GuiTest.h"
#include "ScratchFolder.h"
#include "Store.h"
#include "platform/vcl/qt/QtControl.h"

using namespace corvelle_test;

namespace {

// The rows go in with Practice 3, 1, 2 but are expected back as 1, 2, 3, so insertion order cannot
// pass for the query's order. Sorted that way, a row's Practice number equals its record number.
constexpr const char* kPracticeListSql =
    "CREATE TABLE MWDBLIST (\"Dataset Name\" CHAR(40), \"Data Path\" CHAR(120), \"Practice\" "
    "INTEGER);"
    "INSERT INTO MWDBLIST VALUES ('Tutorial Practice', 'C:\\MediData\\TUTOR\\', 3);"
    "INSERT INTO MWDBLIST VALUES ('Family Care', 'C:\\MediData\\FAMCARE\\', 1);"
    "INSERT INTO MWDBLIST VALUES ('Nelson Clinic', 'C:\\MediData\\NELSON\\', 2);";

class GridTest : public GuiTest {
 protected:
  // The base SetUp comes first because the next line already uses Application. The connection gets
  // its folder here, before OpenAndShow opens the query that reads from it.
  void SetUp() override {
    GuiTest::SetUp();
    Application->CreateForm(form);
    form->AdsConnectionRootDataPath->SetConnectPath(folder.path().string());
  }

  // Opens the list and shows the window, as the chooser does.
  void OpenAndShow(const std::string& sql = kPracticeListSql) {
    // The file has to be in the connection's folder, with its table made, before Open runs the
    // query.
    RunSql(folder.path() / "tables.sqlite", sql);
    form->MWDBLIST->Open();
    form->Show();
    // Positions of cells are only worth clicking once the window is really on screen. ASSERT_TRUE
    // returns from the function when it fails, so this helper has to stay void.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
  }

  // The cast is unchecked: it relies on the widget behind a TDBGrid being a QTableView.
  QTableView* View() const { return static_cast<QTableView*>(WidgetOf(form->DBGrid1)); }
  // Qt delivers mouse and wheel events of a scrolling view to its viewport, so this and the two
  // helpers below return viewports, not the views themselves.
  QWidget* Cells() const { return View()->viewport(); }
  QWidget* Indicator() const { return View()->verticalHeader()->viewport(); }
  QWidget* Titles() const { return View()->horizontalHeader()->viewport(); }
  int ViewRow() const { return View()->currentIndex().row(); }

  // The centre of the cell in viewport coordinates. It depends on the scroll position, so work it
  // out again after anything that may scroll the grid.
  QPoint CellAt(int row, int column) const {
    return View()->visualRect(View()->model()->index(row, column)).center();
  }
  // The middle of a row's indicator cell: a section that starts at 20 and is 18 high gives y = 20
  // + 18 / 2 = 29.
  QPoint IndicatorAt(int row) const {
    QHeaderView* header = View()->verticalHeader();
    return QPoint(header->width() / 2,
                  header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
  }
  // A point 20 pixels under the bottom edge of the last row, in line with the first column. It
  // needs at least one row, since an empty model would make last -1.
  QPoint BelowLastRow() const {
    int last = View()->model()->rowCount() - 1;
    return QPoint(CellAt(last, 0).x(),
                  View()->rowViewportPosition(last) + View()->rowHeight(last) + 20);
  }

  // Turns the mouse wheel over `at` in `target` by `eighths` of a degree,
  // away from the user when positive (a notch is 120).
  static void TurnWheel(QWidget* target, QPoint at, int eighths) {
    // Only the vertical angle carries the turn; the pixel delta stays empty. sendEvent returns
    // after the event has been handled, so a test can check the record at once.
    QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &turn);
  }

  ScratchFolder folder;
  TGridForm* form = nullptr;
};

TEST_F(GridTest, ShowsEveryFieldTitledWithItsNameAndTheFirstRowCurrent) {
  OpenAndShow();
  QAbstractItemModel* model = View()->model();
  ASSERT_EQ(model->rowCount(), 3);
  ASSERT_EQ(model->columnCount(), 3);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Dataset Name");
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Data Path");
  EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Practice");
  // In the statement's order, blanks at the end dropped, numbers as digits.
  EXPECT_EQ(model->index(0, 0).data().toString(), "Family Care");
  EXPECT_EQ(model->index(2, 1).data().toString(), "C:\\MediData\\TUTOR\\");
  EXPECT_EQ(model->index(1, 2).data().toString(), "2");
  // RecNo counts from 1 and the view's rows from 0, so record 1 is row 0; the other tests rely on
  // the same offset.
  EXPECT_EQ(form->MWDBLIST->RecNo(), 1);
  EXPECT_EQ(ViewRow(), 0);
  EXPECT_TRUE(View()->horizontalHeader()->isVisible());
  EXPECT_TRUE(View()->verticalHeader()->isVisible());
  EXPECT_TRUE(View()->showGrid());
  EXPECT_EQ(View()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
  EXPECT_EQ(View()->editTriggers(), QAbstractItemView::NoEditTriggers);
  // The grid fills the panel inside its bevels.
  EXPECT_EQ(View()->geometry(), QRect(2, 2, 406, 181));
}

// Drives the query alone, with no mouse or keys, to show that the grid follows its data set.
TEST_F(GridTest, MovingTheRecordMovesTheGrid) {
  OpenAndShow();
  form->MWDBLIST->Last();
  EXPECT_EQ(ViewRow(), 2);
  form->MWDBLIST->Prior();
  EXPECT_EQ(ViewRow(), 1);
  // Closing on record 2 empties the grid, and opening again starts at the first row instead of
  // returning to row 1.
  form->MWDBLIST->Close();
  EXPECT_EQ(View()->model()->rowCount(), 0);
  form->MWDBLIST->Open();
  EXPECT_EQ(ViewRow(), 0);
}

TEST_F(GridTest, ClickOnARowOrItsIndicatorCellMakesItCurrent) {
  OpenAndShow();
  QTest::mouseClick(Cells(), Qt::LeftButton, {}, CellAt(2, 1));
  EXPECT_EQ(form->MWDBLIST->RecNo(), 3);
  // The whole index is compared, so the click must also make the pressed column current, not just
  // its row.
  EXPECT_EQ(View()->currentIndex(), View()->model()->index(2, 1));
  QTest::mouseClick(Indicator(), Qt::LeftButton, {}, IndicatorAt(1));
  EXPECT_EQ(form->MWDBLIST->RecNo(), 2);
  EXPECT_EQ(ViewRow(), 1);
  // Two single clicks in different places must not add up to a double click.
  EXPECT_TRUE(form->doubleClicks.empty());
  EXPECT_TRUE(form->DBGrid1->Focused());
}

enum class Where { Row, IndicatorCell, TitleRow, BelowLastRow };

struct DoubleClickCase {
  const char* name;
  Where where;
  int recordAfter;  // current while OnDblClick runs, and after it
};

class GridDoubleClickTest : public GridTest,
                            public ::testing::WithParamInterface<DoubleClickCase> {};

// Starting on record 2 tells the outcomes apart: the row case must move to 3, the indicator case
// to 1, and the title row and the empty space must leave 2 as it was.
TEST_P(GridDoubleClickTest, RaisesOnDblClickWithThePressedRowCurrent) {
  OpenAndShow();
  form->MWDBLIST->SetRecNo(2);
  switch (GetParam().where) {
    case Where::Row:
      DoubleClick(Cells(), Qt::LeftButton, CellAt(2, 0));
      break;
    case Where::IndicatorCell:
      DoubleClick(Indicator(), Qt::LeftButton, IndicatorAt(0));
      break;
    case Where::TitleRow:
      // Only the height is taken from the header; 20 pixels from the left is meant to land on a
      // title, where there is no record to select.
      DoubleClick(Titles(), Qt::LeftButton, QPoint(20, Titles()->height() / 2));
      break;
    case Where::BelowLastRow:
      DoubleClick(Cells(), Qt::LeftButton, BelowLastRow());
      break;
  }
  // Comparing the whole list proves three things at once: the event came, it came only once, and
  // the record had already moved when the handler read RecNo.
  EXPECT_EQ(form->doubleClicks, std::vector<int>{GetParam().recordAfter});
  EXPECT_EQ(form->MWDBLIST->RecNo(), GetParam().recordAfter);
  EXPECT_EQ(ViewRow(), GetParam().recordAfter - 1);
}

// The last argument names each test after its place, so a failure reads as a word instead of an
// index. The names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Places, GridDoubleClickTest,
                         ::testing::Values(DoubleClickCase{"Row", Where::Row, 3},
                                           DoubleClickCase{"IndicatorCell", Where::IndicatorCell,
                                                           1},
                                           DoubleClickCase{"TitleRow", Where::TitleRow, 2},
                                           DoubleClickCase{"BelowLastRow", Where::BelowLastRow, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both presses land away from the current first row, on records 3 and 2, so a move caused by the
// right button would show in RecNo.
TEST_F(GridTest, RightButtonDoubleClickRaisesNothingAndMovesNothing) {
  OpenAndShow();
  DoubleClick(Cells(), Qt::RightButton, CellAt(2, 0));
  DoubleClick(Indicator(), Qt::RightButton, IndicatorAt(1));
  EXPECT_TRUE(form->doubleClicks.empty());
  EXPECT_EQ(form->MWDBLIST->RecNo(), 1);
}

TEST_F(GridTest, KeysRaiseNothingAndArrowsMoveTheRecord) {
  OpenAndShow();
  form->DBGrid1->SetFocus();
  // The focus may arrive only after events have been processed, and the keys below should not be
  // sent before it has.
  ASSERT_TRUE(WaitFor([&] { return form->DBGrid1->Focused(); }));
  QTest::keyClick(View(), Qt::Key_Return);
  QTest::keyClick(View(), Qt::Key_Enter);
  QTest::keyClick(View(), Qt::Key_Space);
  QTest::keyClick(View(), Qt::Key_N);  // no jump to "Nelson Clinic"
  EXPECT_EQ(form->MWDBLIST->RecNo(), 1);
  QTest::keyClick(View(), Qt::Key_Down);
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(form->MWDBLIST->RecNo(), 3);
  // Record 3 is the last, so this press changes nothing and Up leads to 2. Had the press been
  // counted past the end, Up would only have come back to 3.
  QTest::keyClick(View(), Qt::Key_Down);  // already on the last row
  QTest::keyClick(View(), Qt::Key_Up);
  EXPECT_EQ(form->MWDBLIST->RecNo(), 2);
  EXPECT_TRUE(form->doubleClicks.empty());
  // Tab leaves the grid for the next control.
  QTest::keyClick(View(), Qt::Key_Tab);
  EXPECT_TRUE(WaitFor([&] { return form->Button1->Focused(); }));
}

TEST_F(GridTest, EachNotchOfTheWheelMovesTheRecordARow) {
  OpenAndShow();
  TurnWheel(Cells(), CellAt(0, 0), -120);  // towards the user: down the list
  EXPECT_EQ(form->MWDBLIST->RecNo(), 2);
  EXPECT_EQ(ViewRow(), 1);
  // From record 2 two notches would reach 4, but the move stops at 3, the last record.
  TurnWheel(Cells(), CellAt(0, 0), -240);  // two notches; the list ends after one
  EXPECT_EQ(form->MWDBLIST->RecNo(), 3);
  // The indicator column has a viewport of its own, so the wheel is tried there too: one notch
  // away from the user goes from 3 back to 2.
  TurnWheel(Indicator(), IndicatorAt(0), 120);
  EXPECT_EQ(form->MWDBLIST->RecNo(), 2);
  // A fine-grained wheel moves a row once its turns add up to a notch.
  TurnWheel(Cells(), CellAt(0, 0), 60);
  // 60 is half of a notch's 120, so nothing moves yet; the second 60 completes the notch and takes
  // the record from 2 to 1.
  EXPECT_EQ(form->MWDBLIST->RecNo(), 2);
  TurnWheel(Cells(), CellAt(0, 0), 60);
  EXPECT_EQ(form->MWDBLIST->RecNo(), 1);
  EXPECT_EQ(ViewRow(), 0);
}

TEST_F(GridTest, AnEmptyListShowsAnEmptyGrid) {
  OpenAndShow("CREATE TABLE MWDBLIST (\"Dataset Name\" CHAR(40), \"Data Path\" CHAR(120));");
  // The columns come from the table's fields and are there without any row.
  EXPECT_EQ(View()->model()->rowCount(), 0);
  EXPECT_EQ(View()->model()->columnCount(), 2);
  // There is no cell to aim at, so a fixed point is used. The event is still raised, and RecNo is
  // 0 when there is no record.
  DoubleClick(Cells(), Qt::LeftButton, QPoint(30, 30));
  EXPECT_EQ(form->doubleClicks, std::vector<int>{0});
}

TEST_F(GridTest, TenThousandRowsOpen) {
  // The recursive query counts i from 1 to 10000. Padding the numbers to five digits makes the
  // names sort as text in the same order as the numbers, so the last row is Practice 10000.
  OpenAndShow(
      "CREATE TABLE MWDBLIST (\"Dataset Name\" CHAR(40), \"Data Path\" CHAR(120));"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
      " INSERT INTO MWDBLIST SELECT printf('Practice %05d', i), printf('C:\\P%05d\\', i) FROM n;");
  EXPECT_EQ(View()->model()->rowCount(), 10000);
  form->MWDBLIST->Last();
  EXPECT_EQ(ViewRow(), 9999);
  // Last has to scroll the grid as well as move the record; otherwise the centre of row 9999 would
  // lie outside the viewport and the click below would miss.
  EXPECT_TRUE(Cells()->rect().contains(CellAt(9999, 0)));
  QTest::mouseClick(Cells(), Qt::LeftButton, {}, CellAt(9999, 1));
  EXPECT_EQ(form->MWDBLIST->RecNo(), 10000);
  EXPECT_EQ(form->MWDBLIST->FieldByName("Dataset Name")->AsString(), "Practice 10000");
}

}  // namespace
