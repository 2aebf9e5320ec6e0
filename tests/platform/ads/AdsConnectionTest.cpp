/*
 * Checks how a connection component connects, refuses and lets go, by calling it directly or by
 * running a statement, and compares the class and text of what is raised. The fixture supplies a
 * connection named datapath on a scratch folder and a query bound to it by that name, so ExecSQL
 * connects without being told to. The login tests point the same connection at a dictionary file
 * and swap the process-wide login prompt for one that records who asked and gives a prepared
 * answer.
 */
#include <vector>

#include "AdsFixture.h"
#include "platform/ads/AdsLogin.h"

using namespace corvelle_test;

namespace {

TEST_F(AdsTest, EmptyConnectPathFailsBeforeTheEngineIsCalled) {
  connection->SetConnectPath("");
  EXPECT_EQ(MessageOf<AdsConnectionError>([&] { query->ExecSQL(); }),
            "Must specify connection string before getting a server connection.");
  EXPECT_FALSE(connection->IsConnected());
}

TEST_F(AdsTest, ConnectPathCannotChangeWhileConnected) {
  // An existing folder is enough to connect; no store has been made in it here.
  connection->SetIsConnected(true);
  EXPECT_EQ(MessageOf<AdsConnectionError>([&] { connection->SetConnectPath("C:\\Other"); }),
            "The TAdsConnection.ConnectPath may not be changed when IsConnected is TRUE");
  EXPECT_EQ(connection->ConnectPath(), folder.path().string());
  connection->SetIsConnected(false);
  connection->SetConnectPath("C:\\Other");
  EXPECT_EQ(connection->ConnectPath(), "C:\\Other");
}

TEST_F(AdsTest, RefusedConnectionCarriesTheEngineTextAloneAndStaysDisconnected) {
  connection->SetConnectPath((folder.path() / "Gone").string());
  std::string message = MessageOf<EADSDatabaseError>([&] { query->ExecSQL(); });
  // Searching backwards from position 0 can match only at the very start, so 0 means the text
  // begins with the number. No query name stands before it, unlike the errors of a statement.
  EXPECT_EQ(message.rfind("Error 7041: ", 0), 0u) << message;
  EXPECT_FALSE(connection->IsConnected());
}

TEST_F(AdsTest, ConnectPathBeyond254CharactersIsRefused) {
  // The 300 letters alone pass the limit, whatever the scratch folder's own length. The folder
  // does not exist either, yet the length is what is reported.
  connection->SetConnectPath(folder.path().string() + "/" + std::string(300, 'x'));
  std::string message = MessageOf<EADSDatabaseError>([&] { connection->Connect(); });
  EXPECT_EQ(message.rfind("Error 5140: ", 0), 0u) << message;
  EXPECT_FALSE(connection->IsConnected());
}

TEST_F(AdsTest, ServerTypesWithoutLocalAreRefused) {
  connection->SetAdsServerTypes({stADS_REMOTE});
  std::string message = MessageOf<EADSDatabaseError>([&] { connection->Connect(); });
  EXPECT_NE(message.find("No remote server"), std::string::npos) << message;
}

TEST_F(AdsTest, DisconnectingClosesOpenDataSetsAndReleasesTheStore) {
  RunSql(Store(), kClaimTableSql);
  TAdsQuery* list = MakeQuery("MWDBLIST", "Select * From MWCLA");
  list->Open();
  EXPECT_TRUE(connection->IsConnected());
  // Shows that an open data set does hold the store, so that the zero after disconnecting means
  // something.
  EXPECT_GT(OpenHandles(Store()), 0);
  connection->SetIsConnected(false);
  EXPECT_FALSE(list->Active());
  EXPECT_FALSE(connection->IsConnected());
  EXPECT_EQ(OpenHandles(Store()), 0);
  connection->SetIsConnected(false);  // nothing happens a second time
}

TEST_F(AdsTest, DestructionDisconnects) {
  RunSql(Store(), kClaimTableSql);
  TAdsQuery* list = MakeQuery("MWDBLIST", "Select * From MWCLA");
  list->Open();
  // The form owns the connection, so deleting it by hand must also take it off the form's list.
  // The fixture's pointer dangles from here on and must not be used again.
  delete connection;
  EXPECT_FALSE(list->Active());
  EXPECT_EQ(OpenHandles(Store()), 0);
  EXPECT_THROW(list->Open(), EDatabaseError);  // its connection is gone from the form
}

class LoginTest : public AdsTest {
 protected:
  void SetUp() override {
    MakeDictionary(Dictionary());
    connection->SetConnectPath(Dictionary().string());
    // The prompt is shared by the whole process; the one installed before is kept so that TearDown
    // can put it back.
    previous =
        SetAdsLoginPrompt([this](const AnsiString& name, AnsiString& user, AnsiString& password) {
          // The answers are read from the fixture when the dialog would appear, so a test may
          // still change them after SetUp. Returning false stands for a cancelled dialog.
          asked.push_back(name);
          user = answerUser;
          password = answerPassword;
          return !cancel;
        });
  }
  void TearDown() override { SetAdsLoginPrompt(previous); }
  std::filesystem::path Dictionary() const { return folder.path() / "Practice.ADD"; }

  TAdsLoginPrompt previous;
  std::vector<AnsiString> asked;
  AnsiString answerUser = "AdsSys";
  AnsiString answerPassword = "s3cret";
  bool cancel = false;
};

TEST_F(LoginTest, AcceptedLoginConnectsAndTheStatementRuns) {
  query->ExecSQL();
  EXPECT_EQ(asked, std::vector<AnsiString>{"datapath"});
  EXPECT_EQ(query->RowsAffected(), 1);
}

TEST_F(LoginTest, RestoredDictionaryIsUsedWithoutAskingForTheLoginAgain) {
  const auto backup = folder.path() / "backup.sqlite";
  // Copied before the first statement, so the backup still has one date to fill in and the second
  // ExecSQL again counts 1.
  std::filesystem::copy_file(Dictionary(), backup);
  query->ExecSQL();
  ReplaceByRename(Dictionary(), backup);
  query->ExecSQL();
  EXPECT_EQ(query->RowsAffected(), 1);
  EXPECT_EQ(asked, std::vector<AnsiString>{"datapath"});
}

TEST_F(LoginTest, WrongPasswordIsRefusedByTheEngine) {
  answerPassword = "guess";
  std::string message = MessageOf<EADSDatabaseError>([&] { connection->Connect(); });
  EXPECT_EQ(message.rfind("Error 7078: ", 0), 0u) << message;
  EXPECT_FALSE(connection->IsConnected());
}

TEST_F(LoginTest, CancelledDialogFailsWithTheConnectionName) {
  cancel = true;
  EXPECT_EQ(MessageOf<EDatabaseError>([&] { query->ExecSQL(); }),
            "Cannot connect to database 'datapath'");
  EXPECT_FALSE(connection->IsConnected());
}

TEST_F(LoginTest, NoDialogForAFolderOrWithoutLoginPrompt) {
  connection->SetLoginPrompt(false);
  connection->SetUsername("AdsSys");
  connection->SetPassword("s3cret");
  connection->Connect();
  // The path may not be changed while connected, so the connection has to be dropped before it is
  // pointed at the folder.
  connection->Disconnect();
  connection->SetLoginPrompt(true);
  connection->SetConnectPath(folder.path().string());
  connection->Connect();
  EXPECT_TRUE(asked.empty());
}

TEST_F(LoginTest, WithoutAnInstalledPromptTheStoredLoginIsUsed) {
  SetAdsLoginPrompt(nullptr);
  // The prompt is wanted but none is installed, and no user name is stored yet, so the engine gets
  // an empty login and refuses it.
  EXPECT_THROW(connection->Connect(), EADSDatabaseError);
  connection->SetUsername("AdsSys");
  connection->SetPassword("s3cret");
  connection->Connect();
  EXPECT_TRUE(connection->IsConnected());
}

}  // namespace
