// Calls of the practice chooser that fail before it is shown: the failure
// reaches the caller, the out arguments and the chooser's fields stay as
// they were, and the connection is closed again.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <functional>

#include "ChooserFixture.h"

using namespace corvelle_test;

namespace {

struct FailureCase {
  const char* name;
  // Breaks the sample prefix: its registry, folders or stores.
  std::function<void(ChooserTest&)> breakIt;
  // The failure as "<class>: <message>", or the start of it when the rest is
  // the engine's own text.
  std::string expected;
  bool engineTextFollows = false;
  // What the failure's text names besides (the table, column or folder).
  std::string alsoNamed = {};
  bool asksLogin = false;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class FailureTest : public ChooserTest, public ::testing::WithParamInterface<FailureCase> {};

// The connection the login dialog named.
std::string loginAskedFor;
void NoteLoginThenCancel(QWidget* dialog) {
  auto* database = dialog->findChild<QLabel*>("database");
  loginAskedFor = database != nullptr ? database->text().toStdString() : "no database line";
  ClickButton("Cancel")(dialog);
}

TEST_P(FailureTest, FailsBeforeTheChooserIsShown) {
  const FailureCase& c = GetParam();
  ASSERT_EQ(Choose(true, {DoubleClickRow(2)}).name, kTutorial);
  c.breakIt(*this);

  loginAskedFor.clear();
  ChooserCall call = Choose(false, {NoteLoginThenCancel});

  if (c.engineTextFollows) {
    EXPECT_EQ(call.failure.rfind(c.expected, 0), 0u) << call.failure;
    EXPECT_GT(call.failure.size(), c.expected.size());
  } else {
    EXPECT_EQ(call.failure, c.expected);
  }
  EXPECT_NE(call.failure.find(c.alsoNamed), std::string::npos) << call.failure;
  EXPECT_EQ(call.name, ChooserCall().name);
  EXPECT_EQ(call.path, ChooserCall().path);
  EXPECT_EQ(loginAskedFor, c.asksLogin ? "AdsConnectionRootDataPath" : "");
  EXPECT_EQ(call.seen.size(), c.asksLogin ? 1u : 0u) << "the chooser or a box was shown";

  // The earlier choice is still in the fields: the mended prefix's list,
  // left by the close box, hands it back.
  MakeSamplePrefix();
  ChooserCall after = Choose(true, {});
  EXPECT_EQ(after.name, kTutorial);
  EXPECT_EQ(after.path, kTutorialPath);
}

const std::string kNoConnectString =
    "AdsConnectionError: Must specify connection string before getting a server connection.";

INSTANTIATE_TEST_SUITE_P(
    Causes, FailureTest,
    ::testing::Values(
        FailureCase{"NoHive", [](ChooserTest& t) { t.RemoveHive(); }, kNoConnectString},
        FailureCase{"EmptyRootDataPath", [](ChooserTest& t) { t.SetRootDataPath(""); },
                    kNoConnectString},
        FailureCase{"RootFolderWithoutTheList",
                    [](ChooserTest& t) { t.SetRootDataPath("C:\\MediData\\TUTOR\\"); },
                    "EADSDatabaseError: MWDBLIST: ", true, "MWDBLIST"},
        FailureCase{"ListWithoutDatasetName",
                    [](ChooserTest& t) {
                      RunSql(t.ListStore(), "ALTER TABLE MWDBLIST DROP COLUMN \"Dataset Name\"");
                    },
                    "EADSDatabaseError: MWDBLIST: ", true, "Dataset Name"},
        FailureCase{"FolderThatDoesNotExist",
                    [](ChooserTest& t) { t.SetRootDataPath("C:\\NoSuchFolder\\"); },
                    "EADSDatabaseError: ", true, "NOSUCHFOLDER"},
        FailureCase{"DictionaryLoginCancelled",
                    [](ChooserTest& t) {
                      std::filesystem::create_directories(t.prefix.path() / "drive_c/Practice.add");
                      t.SetRootDataPath("C:\\Practice.add\\");
                    },
                    "EDatabaseError: Cannot connect to database 'AdsConnectionRootDataPath'", false,
                    "", true}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
