// Table stores for the tests, made and read with SQLite directly, beside the
// engine rather than through it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace corvelle_test {

// A store opened for reading (or, with `writable`, also for writing: then
// SQLite rolls back a journal that a killed writer left, as every program
// opening the store would). Each failure throws with SQLite's message.
class StoreReader {
 public:
  explicit StoreReader(const std::filesystem::path& file, bool writable = false);
  ~StoreReader();
  StoreReader(const StoreReader&) = delete;
  StoreReader& operator=(const StoreReader&) = delete;

  // Every row of `sql`, each value as text ("NULL" for a null).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) const;
  // The first value of `sql`'s first row as a number.
  double Number(const std::string& sql) const;

 private:
  sqlite3* db_ = nullptr;
};

// Runs `sql` (several statements may follow each other) on `file`, creating
// the file when it does not exist.
void RunSql(const std::filesystem::path& file, const std::string& sql);
// The first column of the first row of `sql`, as text ("NULL" for null).
std::string QueryText(const std::filesystem::path& file, const std::string& sql);

// A claim table with the six date columns and a few others; rows 1 to 3 as
// the update tests expect them: 1 needs its date, 2 has one of its own,
// 3 has no billing date.
inline constexpr const char* kClaimTableSql =
    "CREATE TABLE MWCLA (\"Claim Number\" INTEGER PRIMARY KEY, \"Chart Number\" CHAR(8),"
    " \"Primary Billing Date\" DATE, \"Secondary Billing Date\" DATE,"
    " \"Tertiary Billing Date\" DATE, \"Initial Billing Date 1\" DATE,"
    " \"Initial Billing Date 2\" DATE, \"Initial Billing Date 3\" DATE);"
    "INSERT INTO MWCLA VALUES (1, 'AAA', '2004-01-05', NULL, NULL, NULL, NULL, NULL);"
    "INSERT INTO MWCLA VALUES (2, 'BBB', '2004-02-01', NULL, NULL, '2004-01-31', NULL, NULL);"
    "INSERT INTO MWCLA VALUES (3, 'CCC', NULL, NULL, NULL, NULL, NULL, NULL);";

// The first update statement as the main window stores it.
inline constexpr const char* kUpdatePrimary =
    "Update MWCLA\r\n"
    "Set \"Initial Billing Date 1\" = \"Primary Billing Date\"\r\n"
    "Where\r\n"
    " \"Initial Billing Date 1\" is null\r\n"
    " and \r\n"
    " \"Primary Billing Date\" is not null\r\n";

// A data dictionary holding the claim table and the one user AdsSys whose
// password is s3cret.
void MakeDictionary(const std::filesystem::path& file);

// How many files this process holds open on `file`.
int OpenHandles(const std::filesystem::path& file);
// How many files this process holds open that were at `file` until they were
// deleted or another file was renamed over them.
int OpenHandlesOfReplaced(const std::filesystem::path& file);

// Puts a copy of `from` in `to`'s place as a restore does: copied beside it
// first, then renamed over it.
void ReplaceByRename(const std::filesystem::path& to, const std::filesystem::path& from);

}  // namespace corvelle_test
