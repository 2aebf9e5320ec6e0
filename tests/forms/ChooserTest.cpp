// The practice chooser shown on a sample practice list and answered with real
// clicks and key presses: what each way out of it hands back.
#include <gtest/gtest.h>

#include <vector>

#include "ChooserFixture.h"

using namespace corvelle_test;

namespace {

// The sample list as the engine stores it, with the blanks of its char
// columns; these cases change it before the chooser opens it.
constexpr const char* kEmptyList = "DELETE FROM MWDBLIST";
constexpr const char* kWithoutDataPath = "ALTER TABLE MWDBLIST DROP COLUMN \"Data Path\"";
constexpr const char* kOtherLetterCase =
    "ALTER TABLE MWDBLIST RENAME COLUMN \"Data Path\" TO \"DATA PATH\";"
    "ALTER TABLE MWDBLIST RENAME COLUMN \"Dataset Name\" TO \"dataset name\"";
constexpr const char* kBlanksAtBothEnds =
    "UPDATE MWDBLIST SET \"Dataset Name\" = '  Family Care Center    ',"
    " \"Data Path\" = ' c:\\MediData\\famcare   ' WHERE \"Data Path\" LIKE '%FAMCARE%'";

constexpr const char* kNoFieldDataPath = "MWDBLIST: Field 'Data Path' not found.";
constexpr const char* kNoFieldDatasetName = "MWDBLIST: Field 'Dataset Name' not found.";

// The list now yields "Data Path" alone (the statement still orders by the
// name), then Ok is pressed.
void OkOnAResultWithoutDatasetName(QWidget* chooser) {
  TAdsQuery* list = frmChoosePractice->MWDBLIST;
  list->Close();
  list->SetSQL({"Select \"Data Path\"", "From MWDBLIST", "Order By MWDBLIST.\"Dataset Name\""});
  list->Open();
  ClickOk(chooser);
}

struct ChoiceCase {
  const char* name;
  // A call before this one chose "Tutorial Data" by a double click, so the
  // chooser's fields hold that choice.
  bool afterEarlierChoice;
  const char* listChange;  // run on the list store after the earlier call
  bool exitMode;
  // The chooser and each box it shows, in turn.
  std::vector<Answer> answers;
  std::string expectedName;
  std::string expectedPath;
  std::vector<std::string> expectedBoxes = {};
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
  *out << c.name;
}

class ChoiceTest : public ChooserTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, HandsBackWhatTheFieldsHoldWhenTheChooserCloses) {
  const ChoiceCase& c = GetParam();
  if (c.afterEarlierChoice) {
    ChooserCall earlier = Choose(true, {DoubleClickRow(2)});
    ASSERT_EQ(earlier.failure, "");
    ASSERT_EQ(earlier.name, kTutorial);
    ASSERT_EQ(earlier.path, kTutorialPath);
  }
  if (c.listChange != nullptr) RunSql(ListStore(), c.listChange);

  ChooserCall call = Choose(c.exitMode, c.answers);

  EXPECT_EQ(call.failure, "");
  EXPECT_EQ(call.name, c.expectedName);
  EXPECT_EQ(call.path, c.expectedPath);
  std::vector<std::string> boxes;
  for (const SeenModal& seen : call.seen) {
    if (seen.caption == "Choose A Practice") continue;
    boxes.push_back(seen.text);
    EXPECT_EQ(seen.icon, QMessageBox::Critical) << seen.text;
  }
  EXPECT_EQ(boxes, c.expectedBoxes);
  EXPECT_EQ(frmChoosePractice->Button2->Caption(), c.exitMode ? "&Exit" : "&Cancel");
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, ChoiceTest,
    ::testing::Values(
        ChoiceCase{"OkAtOnceTakesTheFirstByName",
                   true,
                   nullptr,
                   true,
                   {ClickOk},
                   kFamilyCare,
                   kFamilyCarePath},
        ChoiceCase{"DoubleClickTakesThePressedRow",
                   false,
                   nullptr,
                   true,
                   {DoubleClickRow(1)},
                   kLakeside,
                   kLakesidePath},
        ChoiceCase{"ArrowKeyThenAccessKeyOfOk",
                   false,
                   nullptr,
                   false,
                   {ArrowDownThenAltO},
                   kLakeside,
                   kLakesidePath},
        ChoiceCase{"OkOnAnEmptyList", true, kEmptyList, true, {ClickOk}, "", ""},
        ChoiceCase{
            "DoubleClickOnAnEmptyList", true, kEmptyList, true, {DoubleClickBelowTheRows}, "", ""},
        ChoiceCase{"ExitClearsTheChoice", true, nullptr, true, {ClickExitOrCancel}, "", ""},
        ChoiceCase{"CancelClearsTheChoice", true, nullptr, false, {ClickExitOrCancel}, "", ""},
        ChoiceCase{"CloseBoxOnTheFirstCall", false, nullptr, true, {CloseWindow}, "", ""},
        ChoiceCase{"CloseBoxKeepsTheEarlierChoice",
                   true,
                   nullptr,
                   true,
                   {CloseWindow},
                   kTutorial,
                   kTutorialPath},
        ChoiceCase{"BlanksAtTheEndDroppedAtTheStartKept",
                   false,
                   kBlanksAtBothEnds,
                   true,
                   {ClickOk},
                   "  Family Care Center",
                   " c:\\MediData\\famcare"},
        ChoiceCase{"ColumnNamesInOtherLetterCase",
                   false,
                   kOtherLetterCase,
                   true,
                   {ClickOk},
                   kFamilyCare,
                   kFamilyCarePath},
        // Each attempt fails and the chooser stays; the fields are untouched.
        ChoiceCase{"WithoutDataPathThenCloseBox",
                   true,
                   kWithoutDataPath,
                   true,
                   {ClickOk, PressEnter, DoubleClickRow(1), PressEnter, CloseWindow},
                   kTutorial,
                   kTutorialPath,
                   {kNoFieldDataPath, kNoFieldDataPath}},
        ChoiceCase{"WithoutDataPathOnTheFirstCall",
                   false,
                   kWithoutDataPath,
                   true,
                   {ClickOk, PressEnter, CloseWindow},
                   "",
                   "",
                   {kNoFieldDataPath}},
        // The data path is taken before the name is looked up.
        ChoiceCase{"WithoutDatasetNameThenCloseBox",
                   true,
                   nullptr,
                   true,
                   {OkOnAResultWithoutDatasetName, PressEnter, CloseWindow},
                   kTutorial,
                   kFamilyCarePath,
                   {kNoFieldDatasetName}},
        // Exit still empties both fields after a failed selection.
        ChoiceCase{"WithoutDataPathThenExit",
                   true,
                   kWithoutDataPath,
                   true,
                   {ClickOk, PressEnter, ClickExitOrCancel},
                   "",
                   "",
                   {kNoFieldDataPath}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(ChooserTest, ReadsTheRegistryAnewOnEveryCall) {
  RunSql(PracticeStore("TUTOR"),
         "CREATE TABLE MWDBLIST (\"Dataset Name\" CHAR(60), \"Data Path\" CHAR(128));"
         "INSERT INTO MWDBLIST VALUES ('Branch Office', 'D:\\Branch\\')");
  EXPECT_EQ(Choose(true, {ClickOk}).name, kFamilyCare);
  SetRootDataPath("c:\\medidata\\tutor");
  ChooserCall second = Choose(true, {ClickOk});
  EXPECT_EQ(second.failure, "");
  EXPECT_EQ(second.name, "Branch Office");
  EXPECT_EQ(second.path, "D:\\Branch\\");
  EXPECT_EQ(frmChoosePractice->AdsConnectionRootDataPath->ConnectPath(), "C:\\MEDIDATA\\TUTOR\\");
}

}  // namespace
