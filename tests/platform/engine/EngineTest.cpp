/*
 * Tests the table engine directly, below the database components: it connects to a scratch folder
 * or a dictionary file, prepares and runs statements, and checks counts, error codes and what is
 * left in the file. A connection to a folder can be made before its store exists; the lack shows
 * when a statement is prepared. Stores are filled and read back by path, outside the connection
 * under test, so the checks see what another program would see. The lock wait and the withheld
 * counts belong to the whole process, so tests that change them set them back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "EngineTesting.h"
#include "ScratchFolder.h"
#include "Store.h"
#include "platform/engine/Dictionary.h"
#include "platform/engine/Engine.h"

using namespace corvelle_test;

namespace {

using engine::Connection;

class EngineTest : public ::testing::Test {
 protected:
  std::filesystem::path Store() const { return folder.path() / "tables.sqlite"; }
  // The default of 3 allows both server types. User and password stay empty because a plain folder
  // asks for no login.
  std::unique_ptr<Connection> Connect(unsigned types = 3) {
    return Connection::Connect(folder.path().string(), types, "", "");
  }
  // Asks for the count only after the statement has run, so a statement that has none raises
  // kNoCount with its work already done. The statement is released on return and keeps no hold on
  // the store.
  std::int64_t Update(Connection& connection, const std::string& sql) {
    auto statement = connection.Prepare(sql);
    statement->Execute();
    return statement->RowsAffected();
  }
  // The code of the engine error that `run` raises; 0 when it raises none.
  template <class F>
  static int CodeOf(F run, std::string* text = nullptr) {
    // Catches engine errors alone; any other exception passes through and fails the test instead
    // of looking like success.
    try {
      run();
    } catch (const engine::Error& error) {
      if (text != nullptr) *text = error.Text();
      return error.Code();
    }
    return 0;
  }
  ScratchFolder folder;
};

TEST_F(EngineTest, MissingFolderIsRefusedAndNotCreated) {
  std::string text;
  auto missing = folder.path() / "Practice";
  EXPECT_EQ(CodeOf([&] { Connection::Connect(missing.string(), 3, "", ""); }, &text),
            engine::kPathNotFound);
  EXPECT_NE(text.find(missing.string()), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(EngineTest, FolderWithoutStoreConnectsButStatementsFailAndCreateNothing) {
  auto connection = Connect();
  std::string text;
  // This statement needs no table, so the failure can only come from the missing store.
  EXPECT_EQ(CodeOf([&] { connection->Prepare("SELECT 1"); }, &text), engine::kNoTableStore);
  EXPECT_NE(text.find("tables.sqlite"), std::string::npos) << text;
  // SQLite by default creates a database file that is not there, which would turn a wrong path
  // into an empty store.
  EXPECT_FALSE(std::filesystem::exists(Store()));
}

TEST_F(EngineTest, MissingTableFailsWithItsName) {
  RunSql(Store(), "CREATE TABLE Other (a INTEGER)");
  auto connection = Connect();
  std::string text;
  // Prepare is enough to fail, because SQLite resolves table names when it compiles a statement.
  EXPECT_EQ(CodeOf([&] { connection->Prepare(kUpdatePrimary); }, &text), engine::kStatementFailed);
  EXPECT_NE(text.find("no such table: MWCLA"), std::string::npos) << text;
}

TEST_F(EngineTest, DoubleQuotedMissingColumnFailsInsteadOfWritingItsName) {
  // SQLite can read a double-quoted name that fits no column as a text. The update would then
  // succeed and write the words Primary Billing Date into the row, so the row is checked to be
  // still NULL.
  RunSql(Store(),
         "CREATE TABLE MWCLA (\"Initial Billing Date 1\" DATE);"
         "INSERT INTO MWCLA VALUES (NULL)");
  auto connection = Connect();
  std::string text;
  EXPECT_EQ(CodeOf([&] { Update(*connection, kUpdatePrimary); }, &text), engine::kStatementFailed);
  EXPECT_NE(text.find("Primary Billing Date"), std::string::npos) << text;
  EXPECT_EQ(QueryText(Store(), "SELECT \"Initial Billing Date 1\" FROM MWCLA"), "NULL");
}

TEST_F(EngineTest, UpdateCountsTheRowsItChangedAndLeavesSetDatesAlone) {
  RunSql(Store(), kClaimTableSql);
  auto connection = Connect();
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 1);
  // A date that is set is not touched again, so running the update twice is harmless and counts 0.
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 0);
  // The inner query sorts by claim number to fix the order of the list. Empty dates are shown as
  // '-' because group_concat would leave them out.
  EXPECT_EQ(QueryText(Store(),
                      "SELECT group_concat(ifnull(\"Initial Billing Date 1\", '-'), ',') FROM "
                      "(SELECT * FROM MWCLA ORDER BY 1)"),
            "2004-01-05,2004-01-31,-");
}

TEST_F(EngineTest, StoreMadeAfterAFailedStatementIsOpenedByTheNext) {
  auto connection = Connect();
  EXPECT_EQ(CodeOf([&] { connection->Prepare(kUpdatePrimary); }), engine::kNoTableStore);
  RunSql(Store(), kClaimTableSql);
  // The same connection goes on working; nobody has to connect again once the store is there.
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 1);
}

TEST_F(EngineTest, StoreReplacedOnDiskIsOpenedAnewAndTheOldOneReleased) {
  RunSql(Store(), kClaimTableSql);
  const auto backup = folder.path() / "backup.sqlite";
  // Taken before the update, so the copy still has one date to fill. A count of 1 after the swap
  // therefore proves that the new file was used; the old one would give 0.
  std::filesystem::copy_file(Store(), backup);
  auto connection = Connect();
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 1);
  // Kept alive across the swap on purpose, since it holds the old file open.
  auto earlier = connection->Prepare("SELECT count(\"Initial Billing Date 1\") FROM MWCLA");
  ReplaceByRename(Store(), backup);
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 1);
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "2");
  // A statement prepared before still reads the file it was prepared on,
  // which is closed once that statement is released.
  EXPECT_EQ(earlier->Open().rows.at(0).at(0).integer, 2);
  // The old file has lost its name but lives on while a handle is open. When the count drops to 0
  // with the statement, the connection itself holds nothing of it either.
  EXPECT_GT(OpenHandlesOfReplaced(Store()), 0);
  earlier.reset();
  EXPECT_EQ(OpenHandlesOfReplaced(Store()), 0);
}

TEST_F(EngineTest, StoreTakenAwayFailsAsAMissingOneUntilItIsBack) {
  RunSql(Store(), kClaimTableSql);
  const auto moved = folder.path() / "moved.sqlite";
  auto connection = Connect();
  // Makes the connection open the store before the file is moved away.
  EXPECT_EQ(Update(*connection, "UPDATE MWCLA SET \"Chart Number\" = 'X'"), 3);
  std::filesystem::rename(Store(), moved);
  // A handle still open would go on writing to the moved file without any error. The statement has
  // to fail instead, and the moved file must still have its single date.
  EXPECT_EQ(CodeOf([&] { Update(*connection, kUpdatePrimary); }), engine::kNoTableStore);
  EXPECT_EQ(QueryText(moved, "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "1");
  std::filesystem::rename(moved, Store());
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 1);
}

// Forty claims, each with a billing date and no initial one.
std::string FortyClaims(const std::string& initialColumnClause) {
  // Claim i is billed i days after 2004-01-01, so claim 1 has 2004-01-02 and claim 40 has
  // 2004-02-10, and no two dates are alike. The clause is added to the end of the last column's
  // definition.
  return "CREATE TABLE MWCLA (\"Claim Number\" INTEGER PRIMARY KEY, \"Chart Number\" CHAR(8),"
         " \"Primary Billing Date\" DATE, \"Initial Billing Date 1\" DATE" +
         initialColumnClause +
         ");"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)"
         " INSERT INTO MWCLA SELECT i, 'C' || i, date('2004-01-01', '+' || i || ' days'), NULL"
         " FROM n;";
}

// What stops the update on the last of the forty claims, after it has
// changed the other thirty-nine.
struct StoppedUpdate {
  // Makes GoogleTest print a case by its name instead of its raw bytes.
  friend void PrintTo(const StoppedUpdate& c, std::ostream* out) { *out << c.name; }
  const char* name;
  const char* journalMode;
  // Goes behind the type of the initial date column; empty when the column needs no constraint.
  const char* initialColumnClause;
  // SQL run once the forty claims are in: it makes a trigger, or sets up a clash for the update to
  // run into.
  const char* stop;
  const char* engineText;
};

// RAISE(FAIL) stops a statement but, by SQLite's rules, keeps the rows it has already changed.
// Unless the engine undoes them itself, claims 1 to 39 would stay altered.
const char* const kRaiseFail =
    "CREATE TRIGGER ClosedPeriod BEFORE UPDATE OF \"Initial Billing Date 1\" ON MWCLA WHEN "
    "new.\"Claim Number\" = 40"
    " BEGIN SELECT RAISE(FAIL, 'claim 40 lies in a closed period'); END";

class StatementStoppedPartway : public EngineTest,
                                public ::testing::WithParamInterface<StoppedUpdate> {};

TEST_P(StatementStoppedPartway, LeavesNothingItChanged) {
  const StoppedUpdate& c = GetParam();
  // The journal mode is set before the table is made, and the stop comes last because it needs the
  // table and its rows.
  RunSql(Store(), std::string("PRAGMA journal_mode = ") + c.journalMode + ";" +
                      FortyClaims(c.initialColumnClause) + c.stop);
  auto connection = Connect();
  std::string text;
  EXPECT_EQ(CodeOf([&] { Update(*connection, kUpdatePrimary); }, &text), engine::kStatementFailed);
  EXPECT_NE(text.find(c.engineText), std::string::npos) << text;
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "0");
  // No transaction is left open: the next statement is applied for others to see.
  EXPECT_EQ(Update(*connection, "UPDATE MWCLA SET \"Chart Number\" = 'X'"), 40);
  EXPECT_EQ(QueryText(Store(), "SELECT count(*) FROM MWCLA WHERE \"Chart Number\" = 'X'"), "40");
}

// RAISE(ROLLBACK) ends the transaction by itself, so the engine must also cope with finding none
// left to undo. In the UNIQUE case claim 40 is given 2004-01-02, the date of claim 1, so copying
// the dates clashes only at the last row. The names become parts of test names and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Each, StatementStoppedPartway,
    ::testing::Values(
        StoppedUpdate{"TriggerRaisingFail", "delete", "", kRaiseFail, "closed period"},
        StoppedUpdate{"TriggerRaisingFailInWal", "wal", "", kRaiseFail, "closed period"},
        StoppedUpdate{
            "TriggerRaisingRollback", "delete", "",
            "CREATE TRIGGER ClosedPeriod BEFORE UPDATE OF \"Initial Billing Date 1\" ON MWCLA WHEN"
            " new.\"Claim Number\" = 40 BEGIN SELECT RAISE(ROLLBACK, 'closed'); END",
            "closed"},
        StoppedUpdate{"UniqueOnConflictFail", "delete", " UNIQUE ON CONFLICT FAIL",
                      "UPDATE MWCLA SET \"Primary Billing Date\" = '2004-01-02'"
                      " WHERE \"Claim Number\" = 40",
                      "UNIQUE constraint failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, RowsReturnedByAnOpenedUpdateAreUndoneWithIt) {
  RunSql(Store(), FortyClaims("") + kRaiseFail);
  auto connection = Connect();
  // RETURNING makes the update yield rows, so it can be run through Open, which must undo a failed
  // statement just as Execute does.
  auto statement = connection->Prepare(
      "UPDATE MWCLA SET \"Initial Billing Date 1\" = \"Primary Billing Date\" RETURNING 1");
  EXPECT_EQ(CodeOf([&] { statement->Open(); }), engine::kStatementFailed);
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "0");
}

TEST_F(EngineTest, InATransactionOfTheStoreOnlyTheFailingStatementIsUndone) {
  RunSql(Store(), FortyClaims("") + kRaiseFail);
  auto connection = Connect();
  // Begun through the connection itself, so the transaction stays open over the statements that
  // follow.
  connection->Prepare("BEGIN")->Execute();
  EXPECT_EQ(Update(*connection, "UPDATE MWCLA SET \"Chart Number\" = 'X'"), 40);
  // Only this statement may be undone. Rolling back the whole transaction would lose the chart
  // numbers set before it and leave the COMMIT with nothing to commit.
  EXPECT_EQ(CodeOf([&] { Update(*connection, kUpdatePrimary); }), engine::kStatementFailed);
  connection->Prepare("COMMIT")->Execute();
  EXPECT_EQ(QueryText(Store(), "SELECT count(*) FROM MWCLA WHERE \"Chart Number\" = 'X'"), "40");
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "0");
}

TEST_F(EngineTest, CountIsTheStatementsOwnRowsNotThoseOfItsTriggers) {
  // The trigger exists before the last setup update, so claims 31 to 40 already leave 10 x 2 = 20
  // notes. The tested update changes the other 30 claims and adds 60, which makes 80 notes, while
  // its own count must stay 30.
  RunSql(Store(), FortyClaims("") +
                      "CREATE TABLE Changes (Claim INTEGER);"
                      "CREATE TRIGGER Noted AFTER UPDATE ON MWCLA BEGIN"
                      " INSERT INTO Changes VALUES (new.\"Claim Number\");"
                      " INSERT INTO Changes VALUES (new.\"Claim Number\"); END;"
                      "UPDATE MWCLA SET \"Initial Billing Date 1\" = '2004-01-01'"
                      " WHERE \"Claim Number\" > 30");
  auto connection = Connect();
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 30);
  EXPECT_EQ(QueryText(Store(), "SELECT count(*) FROM Changes"), "80");
}

TEST_F(EngineTest, OnlyRowChangingStatementsGiveACount) {
  RunSql(Store(), kClaimTableSql);
  auto connection = Connect();
  // Leaves a count of 1 behind on the connection. SQLite keeps its last count until another
  // row-changing statement runs, so a statement without one must not hand out this number.
  Update(*connection, "DELETE FROM MWCLA WHERE \"Claim Number\" = 3");
  // The order matters: the last statement drops the table that the one before it makes.
  for (const char* sql : {"SELECT * FROM MWCLA", "CREATE TABLE T (a)", "DROP TABLE T"}) {
    auto statement = connection->Prepare(sql);
    statement->Execute();
    EXPECT_EQ(CodeOf([&] { statement->RowsAffected(); }), engine::kNoCount) << sql;
  }
}

TEST_F(EngineTest, CountCanBeWithheldForChosenStatements) {
  RunSql(Store(), kClaimTableSql);
  auto connection = Connect();
  // The function is given the statement's text. It picks out the billing date update and leaves
  // the chart number update counted.
  engine::SetCountWithheld(
      [](const std::string& sql) { return sql.find("Date 1") != std::string::npos; });
  auto statement = connection->Prepare(kUpdatePrimary);
  statement->Execute();
  EXPECT_EQ(CodeOf([&] { statement->RowsAffected(); }), engine::kNoCount);
  EXPECT_EQ(Update(*connection, "UPDATE MWCLA SET \"Chart Number\" = 'X'"), 3);
  engine::SetCountWithheld(nullptr);
  // Withholding the count does not hold back the update: both dates are there.
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "2");
}

// How another program holds the store while a statement waits for it.
struct LockCase {
  friend void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  const char* journalMode;
  // SQL that makes the other connection take its lock and keep it until it rolls back.
  const char* hold;
};

class LockHeldElsewhere : public EngineTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockHeldElsewhere, FailsAfterTheWaitAndChangesNothing) {
  RunSql(Store(),
         std::string("PRAGMA journal_mode = ") + GetParam().journalMode + ";" + kClaimTableSql);
  // A plain SQLite handle plays the other program, since its locks work against the engine's
  // connection as those of another process would.
  sqlite3* other = nullptr;
  sqlite3_open(Store().c_str(), &other);
  sqlite3_exec(other, GetParam().hold, nullptr, nullptr, nullptr);
  engine::SetLockWait(std::chrono::milliseconds(100));
  auto connection = Connect();
  std::string text;
  EXPECT_EQ(CodeOf([&] { Update(*connection, kUpdatePrimary); }, &text), engine::kLocked);
  engine::SetLockWait(engine::kLockWait);
  EXPECT_NE(text.find("locked by another program"), std::string::npos) << text;
  // The lock has to go before the store is looked at, because an exclusive one could keep the
  // reader out as well.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "1");
  // The failed wait leaves the connection usable: the same update now goes through.
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 1);
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "2");
}

// A deferred BEGIN locks nothing by itself; the SELECT after it takes the shared lock, which lasts
// as long as the transaction. The reader has no WAL case because in that mode readers do not hold
// up a commit.
INSTANTIATE_TEST_SUITE_P(Each, LockHeldElsewhere,
                         ::testing::Values(LockCase{"Writer", "delete", "BEGIN EXCLUSIVE"},
                                           LockCase{"WriterInWal", "wal", "BEGIN EXCLUSIVE"},
                                           // The statement's changes are made, and then they cannot
                                           // be committed while the other program reads.
                                           LockCase{"ReaderAtTheCommit", "delete",
                                                    "BEGIN; SELECT count(*) FROM MWCLA"}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReadOnlyStore : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReadOnlyStore, FailsToBeWrittenAndChangesNothing) {
  RunSql(Store(), std::string("PRAGMA journal_mode = ") + GetParam() + ";" + kClaimTableSql);
  // Only the file loses its write permission. The folder stays writable, so SQLite can still make
  // its side files there.
  chmod(Store().c_str(), 0444);
  auto connection = Connect();
  std::string text;
  EXPECT_EQ(CodeOf([&] { Update(*connection, kUpdatePrimary); }, &text), engine::kStatementFailed);
  EXPECT_NE(text.find("is read-only"), std::string::npos) << text;
  EXPECT_EQ(QueryText(Store(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "1");
  // Reading it still works on the same connection.
  EXPECT_EQ(connection->Prepare("SELECT * FROM MWCLA")->Open().rows.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(JournalModes, ReadOnlyStore, ::testing::Values("delete", "wal"));

TEST_F(EngineTest, JournalModeOfTheStoreIsKept) {
  RunSql(Store(), std::string("PRAGMA journal_mode=WAL;") + kClaimTableSql);
  auto connection = Connect();
  Update(*connection, kUpdatePrimary);
  // Closes the store before the mode is read back. WAL is recorded in the file itself, so an
  // engine that set a mode of its own would leave it changed.
  connection.reset();
  EXPECT_EQ(QueryText(Store(), "PRAGMA journal_mode"), "wal");
}

TEST_F(EngineTest, ServerTypesWithoutLocalAccessAreRefused) {
  std::string text;
  EXPECT_EQ(CodeOf([&] { Connect(engine::kRemoteServer); }, &text), engine::kNoRemoteServer);
  EXPECT_NE(text.find("No remote server"), std::string::npos) << text;
  EXPECT_EQ(CodeOf([&] { Connect(engine::kLocalServer); }), 0);
  // A mask of 0 names no server type and is accepted, just as local access is.
  EXPECT_EQ(CodeOf([&] { Connect(0); }), 0);
}

TEST_F(EngineTest, ConnectPathLongerThan254CharactersIsRefusedNotCut) {
  // A folder whose path is exactly 254 characters long, and one more below.
  std::string base = folder.path().string() + "/";
  // Fills the path up with one long folder name: a base of 30 characters, slash included, gets 224
  // letters. The base must be shorter than 254, or the subtraction would wrap around.
  auto exact = std::filesystem::path(base + std::string(254 - base.size(), 'p'));
  std::filesystem::create_directory(exact);
  EXPECT_EQ(CodeOf([&] { Connection::Connect(exact.string(), 3, "", ""); }), 0);
  std::string text;
  // The longer path names no folder, yet the error is about its length, so a path is not cut to
  // 254 characters and then found.
  EXPECT_EQ(CodeOf([&] { Connection::Connect(exact.string() + "x", 3, "", ""); }, &text),
            engine::kConnectPathTooLong);
  EXPECT_NE(text.find("255 characters"), std::string::npos) << text;
}

TEST_F(EngineTest, ResultHasColumnsInTableOrderWithTypesValuesAndNulls) {
  // The text has a zero byte in the middle, to show that values are carried by length and not cut
  // at the first zero.
  RunSql(Store(),
         "CREATE TABLE T (\"Name\" CHAR(10), n INTEGER, r REAL, b BLOB);"
         "INSERT INTO T VALUES ('ab' || char(0) || 'c', 7, 2.5, NULL)");
  auto connection = Connect();
  engine::Result result = connection->Prepare("SELECT * FROM T")->Open();
  ASSERT_EQ(result.columns.size(), 4u);
  EXPECT_EQ(result.columns[0].name, "Name");
  EXPECT_EQ(result.columns[0].declaredType, "CHAR(10)");
  EXPECT_EQ(result.columns[3].name, "b");
  ASSERT_EQ(result.rows.size(), 1u);
  const auto& row = result.rows[0];
  // The length is given because a plain literal would end at the zero byte and compare only "ab".
  EXPECT_EQ(row[0].bytes, std::string("ab\0c", 4));
  EXPECT_EQ(row[1].integer, 7);
  EXPECT_EQ(row[2].real, 2.5);
  EXPECT_EQ(row[3].kind, engine::Value::Kind::Null);
}

TEST_F(EngineTest, TextWithASecondStatementIsRefused) {
  RunSql(Store(), kClaimTableSql);
  auto connection = Connect();
  // SQLite compiles the first statement and merely hands back the rest of the text. Without a
  // check the DROP would be dropped in silence while the DELETE ran.
  EXPECT_EQ(CodeOf([&] { connection->Prepare("DELETE FROM MWCLA; DROP TABLE MWCLA"); }),
            engine::kStatementFailed);
  // A closing semicolon, a comment and a line end are no second statement.
  EXPECT_EQ(CodeOf([&] { connection->Prepare("SELECT 1; -- done\r\n"); }), 0);
}

class DictionaryTest : public EngineTest {
 protected:
  // The dictionary file serves as the store too: it holds the users and also the claims table that
  // the update works on.
  void SetUp() override { MakeDictionary(Dictionary()); }
  std::filesystem::path Dictionary() const { return folder.path() / "Practice.add"; }
  // Gives 0 only when the login is accepted and a statement then runs as well, otherwise the code
  // of whichever failed.
  int Login(const std::string& user, const std::string& password) {
    return CodeOf([&] {
      auto connection = Connection::Connect(Dictionary().string(), 3, user, password);
      Update(*connection, kUpdatePrimary);
    });
  }
};

TEST_F(DictionaryTest, LoginIsCheckedAgainstTheSaltedHash) {
  // The user name is matched without regard to case; the password is not, as the next check shows.
  EXPECT_EQ(Login("adssys", "s3cret"), 0);
  EXPECT_EQ(Login("AdsSys", "S3CRET"), engine::kLoginFailed);
  EXPECT_EQ(Login("nobody", "s3cret"), engine::kLoginFailed);
  EXPECT_EQ(Login("", ""), engine::kLoginFailed);
  EXPECT_EQ(QueryText(Dictionary(),
                      "SELECT count(*) FROM DictionaryUsers WHERE PasswordHash "
                      "LIKE '%s3cret%'"),
            "0");
}

TEST_F(DictionaryTest, ReplacedDictionaryIsOpenedAnewWhileItHoldsTheLogin) {
  const auto backup = folder.path() / "backup.sqlite";
  // The copy is used for two swaps, so it must still be there after the first one. It is never
  // updated by the engine and keeps one date to fill.
  std::filesystem::copy_file(Dictionary(), backup);
  auto connection = Connection::Connect(Dictionary().string(), 3, "AdsSys", "s3cret");
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 1);
  ReplaceByRename(Dictionary(), backup);
  EXPECT_EQ(Update(*connection, kUpdatePrimary), 1);

  // A restore in which the user's password is another one.
  RunSql(backup,
         "UPDATE DictionaryUsers SET PasswordHash = '" + engine::HashPassword("other") + "'");
  ReplaceByRename(Dictionary(), backup);
  std::string text;
  // The login is checked again against the new file, so having been let in by the old one does not
  // count.
  EXPECT_EQ(CodeOf([&] { Update(*connection, kUpdatePrimary); }, &text), engine::kLoginFailed);
  EXPECT_NE(text.find(Dictionary().string()), std::string::npos) << text;
  // The refused update has written nothing: the restored file has just the one date it came with.
  EXPECT_EQ(QueryText(Dictionary(), "SELECT count(\"Initial Billing Date 1\") FROM MWCLA"), "1");

  std::filesystem::remove(Dictionary());
  // For a dictionary the missing file is the connect path itself, hence kPathNotFound and not the
  // kNoTableStore that a folder without its store gives.
  EXPECT_EQ(CodeOf([&] { Update(*connection, kUpdatePrimary); }), engine::kPathNotFound);
}

TEST_F(DictionaryTest, MissingDictionaryIsRefusedAndNotCreated) {
  auto missing = folder.path() / "Other.ADD";
  EXPECT_EQ(CodeOf([&] { Connection::Connect(missing.string(), 3, "AdsSys", "s3cret"); }),
            engine::kPathNotFound);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
