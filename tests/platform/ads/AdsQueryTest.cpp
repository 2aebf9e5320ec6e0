/*
 * Follows a query component through running statements, opening results and failing, on a store
 * that each test makes in the scratch folder. The query finds its connection by name among the
 * components of its owner and connects it on first use. Results are read back from the store by
 * path, apart from the query under test, to show what really changed. The lock wait and the
 * withholding of counts are settings of the engine and not of one query, so a test that changes
 * them sets them back.
 */
#include "AdsFixture.h"
#include "EngineTesting.h"

using namespace corvelle_test;

namespace {

TEST_F(AdsTest, ExecSqlConnectsOnFirstUseAndCountsChangedRows) {
  RunSql(Store(), kClaimTableSql);
  // Before any statement has run the count is -1, which keeps it apart from a statement that ran
  // and changed 0 rows.
  EXPECT_EQ(query->RowsAffected(), -1);
  query->ExecSQL();
  EXPECT_TRUE(connection->IsConnected());
  EXPECT_FALSE(query->Active());
  EXPECT_EQ(query->RowsAffected(), 1);
  // The first run filled in the one date that was due, so the second finds nothing left to change.
  query->ExecSQL();
  EXPECT_EQ(query->RowsAffected(), 0);
}

TEST_F(AdsTest, StatementWithoutACountLeavesMinusOneWithoutFailing) {
  RunSql(Store(), kClaimTableSql);
  query->ExecSQL();
  // From here the engine gives no count for any statement. The run before left a count of 1, so a
  // -1 afterwards cannot be a leftover of the initial state.
  engine::SetCountWithheld([](const std::string&) { return true; });
  // Empties the dates again so that the update has work to do; the 2 found below proves that it
  // ran although it was not counted.
  RunSql(Store(), "UPDATE MWCLA SET \"Initial Billing Date 1\" = NULL");
  query->ExecSQL();
  engine::SetCountWithheld(nullptr);
  EXPECT_EQ(query->RowsAffected(), -1);
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "2");
  TAdsQuery* select = MakeQuery("updtSelect", "Select * From MWCLA");
  select->ExecSQL();
  EXPECT_EQ(select->RowsAffected(), -1);
  EXPECT_FALSE(select->Active());
}

TEST_F(AdsTest, FailingStatementsNameTheQuery) {
  struct Case {
    const char* store;
    const char* engineText;
  };
  // In the second case the table exists but lacks a column. SQLite can take a double-quoted name
  // that fits no column for a text, which would write the column's name into the row instead of
  // failing.
  for (const Case& c : {
           Case{"CREATE TABLE Other (a)", "no such table: MWCLA"},
           Case{"CREATE TABLE MWCLA (\"Initial Billing Date 1\" DATE);"
                "INSERT INTO MWCLA VALUES (NULL)",
                "no such column: Primary Billing Date"},
       }) {
    // Lets go of the store of the round before, so that the file can be removed and made anew. In
    // the first round there is nothing to drop or remove.
    connection->Disconnect();
    std::filesystem::remove(Store());
    RunSql(Store(), c.store);
    std::string message = MessageOf<EADSDatabaseError>([&] { query->ExecSQL(); });
    EXPECT_EQ(message.rfind("updtPrimary: Error 7200: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.engineText), std::string::npos) << message;
    EXPECT_EQ(query->RowsAffected(), -1);
  }
  // Looks at the store of the last case, whose single row must still be empty.
  EXPECT_EQ(QueryText(Store(), "SELECT \"Initial Billing Date 1\" FROM MWCLA"), "NULL");
}

TEST_F(AdsTest, FolderWithoutStoreConnectsAndTheStatementFailsUntilAStoreIsMade) {
  std::string message = MessageOf<EADSDatabaseError>([&] { query->ExecSQL(); });
  EXPECT_EQ(message.rfind("updtPrimary: Error 7042: ", 0), 0u) << message;
  // Only the statement failed; the connection it made stays open and serves the next attempt.
  EXPECT_TRUE(connection->IsConnected());
  EXPECT_FALSE(std::filesystem::exists(Store()));
  RunSql(Store(), kClaimTableSql);
  query->ExecSQL();
  EXPECT_EQ(query->RowsAffected(), 1);
}

TEST_F(AdsTest, LockHeldElsewhereFailsWithAClearMessage) {
  RunSql(Store(), kClaimTableSql);
  // Shortens the wait so that the test does not sit through the usual one.
  engine::SetLockWait(std::chrono::milliseconds(100));
  TComponent holder(nullptr);
  auto* other = new TAdsConnection(&holder);
  other->SetName("other");
  other->SetConnectPath(folder.path().string());
  auto* hold = new TAdsQuery(&holder);
  hold->SetName("hold");
  hold->SetDatabaseName("other");
  // The transaction outlasts ExecSQL and keeps the store locked until the ROLLBACK. SQLite locks
  // its connections against each other even within one process.
  hold->SetSQL({"BEGIN EXCLUSIVE"});
  hold->ExecSQL();
  std::string message = MessageOf<EADSDatabaseError>([&] { query->ExecSQL(); });
  engine::SetLockWait(engine::kLockWait);
  EXPECT_EQ(message.rfind("updtPrimary: Error 5035: ", 0), 0u) << message;
  hold->SetSQL({"ROLLBACK"});
  hold->ExecSQL();
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "1");
}

TEST_F(AdsTest, SqlLinesEachEndInCrLf) {
  // The last line gets its CR LF too, so three lines give three line ends.
  query->SetSQL({"Select *", "From MWDBLIST", "Order By MWDBLIST.\"Dataset Name\""});
  EXPECT_EQ(query->SQLText(),
            "Select *\r\nFrom MWDBLIST\r\nOrder By MWDBLIST.\"Dataset Name\"\r\n");
}

TEST_F(AdsTest, DatabaseNameNamesAConnectionOfTheSameOwner) {
  RunSql(Store(), kClaimTableSql);
  TComponent otherForm(nullptr);
  auto* stranger = new TAdsConnection(&otherForm);
  stranger->SetName("elsewhere");
  stranger->SetConnectPath(folder.path().string());
  // The name fits a connection, but one on another form, so it must not be found or connected.
  // Case plays no part in the lookup, as DATAPATH shows below.
  query->SetDatabaseName("ELSEWHERE");
  std::string message = MessageOf<EDatabaseError>([&] { query->ExecSQL(); });
  EXPECT_NE(message.find("updtPrimary: "), std::string::npos) << message;
  EXPECT_FALSE(stranger->IsConnected());
  query->SetDatabaseName("DATAPATH");
  query->ExecSQL();
  EXPECT_EQ(query->RowsAffected(), 1);
}

TEST_F(AdsTest, ActiveOpensTheResultOnItsFirstRow) {
  RunSql(Store(), kClaimTableSql);
  // Descending order puts CCC first, so reading that value shows the query stands on the first row
  // of its own ordering.
  TAdsQuery* list = MakeQuery("MWDBLIST", "Select * From MWCLA Order By \"Chart Number\" desc");
  list->SetActive(true);
  ASSERT_TRUE(list->Active());
  EXPECT_EQ(list->RecordCount(), 3);
  EXPECT_EQ(list->RecNo(), 1);
  EXPECT_EQ(list->FieldCount(), 8);
  EXPECT_EQ(list->Fields(0)->FieldName(), "Claim Number");
  EXPECT_EQ(list->Fields(0)->DataType(), ftLargeint);
  EXPECT_EQ(list->Fields(1)->DataType(), ftString);
  EXPECT_EQ(list->Fields(2)->DataType(), ftDate);
  EXPECT_EQ(list->FieldByName("chart number")->AsString(), "CCC");
  EXPECT_EQ(MessageOf<EDatabaseError>([&] { list->FieldByName("Data Path"); }),
            "MWDBLIST: Field 'Data Path' not found");
}

TEST_F(AdsTest, FailedOpenLeavesTheQueryClosed) {
  RunSql(Store(), kClaimTableSql);
  TAdsQuery* list = MakeQuery("MWDBLIST", "Select * From MWDBLIST");
  std::string message = MessageOf<EADSDatabaseError>([&] { list->Open(); });
  EXPECT_EQ(message.rfind("MWDBLIST: Error 7200: ", 0), 0u) << message;
  EXPECT_FALSE(list->Active());
}

}  // namespace
