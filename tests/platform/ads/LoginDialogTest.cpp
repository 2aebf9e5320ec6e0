// The database login dialog that a connection to a data dictionary shows,
// answered with real key presses and clicks.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "GuiTest.h"
#include "ScratchFolder.h"
#include "Store.h"
#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsErrors.h"
#include "platform/ads/AdsQuery.h"

using namespace corvelle_test;

namespace {

class LoginDialogTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    MakeDictionary(folder.path() / "Practice.ADD");
    connection = new TAdsConnection(&owner);
    connection->SetName("datapath");
    connection->SetConnectPath((folder.path() / "Practice.ADD").string());
    connection->SetLoginPrompt(true);
    connection->SetUsername("AdsSys");
  }

  // Types `password` into the dialog, notes what it shows, then answers
  // with `finish`.
  Answer TypePassword(const std::string& password, Answer finish = PressEnter) {
    return [this, password, finish](QWidget* dialog) {
      auto* database = dialog->findChild<QLabel*>("database");
      auto* user = dialog->findChild<QLineEdit*>("userName");
      auto* secret = dialog->findChild<QLineEdit*>("password");
      ASSERT_TRUE(database != nullptr && user != nullptr && secret != nullptr);
      shownName = database->text().toStdString();
      shownUser = user->text().toStdString();
      masked = secret->echoMode() == QLineEdit::Password;
      modal = dialog->windowModality() == Qt::ApplicationModal;
      QTest::keyClicks(secret, QString::fromStdString(password));
      finish(dialog);
    };
  }

  ScratchFolder folder;
  TComponent owner{nullptr};
  TAdsConnection* connection = nullptr;
  std::string shownName, shownUser;
  bool masked = false, modal = false;
};

TEST_F(LoginDialogTest, RightPasswordConnects) {
  // The window active when the dialog comes up stands in a corner of the
  // screen; the dialog is centred on the screen all the same.
  QWidget active;
  active.setGeometry(0, 0, 200, 100);
  active.show();
  active.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
  StandardButtonIcons icons;  // the dialog's buttons stay plain all the same
  ModalAnswerer answerer(CloseWindow);
  answerer.Then(TypePassword("s3cret"));
  connection->Connect();
  EXPECT_TRUE(connection->IsConnected());
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].caption, "Database Login");
  EXPECT_EQ(shownName, "datapath");
  EXPECT_EQ(shownUser, "AdsSys");
  EXPECT_TRUE(masked);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(answerer.Seen()[0].centred);
  EXPECT_FALSE(answerer.Seen()[0].buttonIcons);
}

TEST_F(LoginDialogTest, WrongPasswordIsRefusedByTheEngine) {
  ModalAnswerer answerer(CloseWindow);
  answerer.Then(TypePassword("guess", ClickButton("OK")));
  try {
    connection->Connect();
    ADD_FAILURE() << "connected with a wrong password";
  } catch (const EADSDatabaseError& error) {
    EXPECT_EQ(error.Message().rfind("Error 7078: ", 0), 0u) << error.Message();
  }
  EXPECT_FALSE(connection->IsConnected());
}

TEST_F(LoginDialogTest, CancelFailsWithTheConnectionName) {
  for (Answer cancel : {ClickButton("Cancel"), Answer(PressEscape), Answer(CloseWindow)}) {
    ModalAnswerer answerer(CloseWindow);
    answerer.Then(TypePassword("s3cret", cancel));
    try {
      connection->Connect();
      ADD_FAILURE() << "connected after the dialog was cancelled";
    } catch (const EDatabaseError& error) {
      EXPECT_EQ(error.Message(), "Cannot connect to database 'datapath'");
    }
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_EQ(answerer.Seen().size(), 1u);
  }
}

}  // namespace
