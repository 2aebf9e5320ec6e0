/*
 * Works on SQLite files directly and counts the handles this process holds on a file. StoreReader
 * keeps one connection for several queries, while RunSql and QueryText open and close their own
 * each time. The counts compare the links in /proc/self/fd with a path, so they need Linux and an
 * absolute path without links.
 */
#include "Store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/engine/Dictionary.h"

namespace corvelle_test {

StoreReader::StoreReader(const std::filesystem::path& file, bool writable) {
  const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite normally gives a handle even when opening fails; the message belongs to it and is
    // copied before closing.
    std::string reason = sqlite3_errmsg(db_);
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + file.string() + ": " + reason);
  }
}

StoreReader::~StoreReader() {
  sqlite3_close(db_);
}

std::vector<std::vector<std::string>> StoreReader::Rows(const std::string& sql) const {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db_));
  std::vector<std::vector<std::string>> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
      row.push_back(text != nullptr ? text : "NULL");
    }
  }
  // Frees the statement on failure too; the message of a failed step can still be read afterwards.
  sqlite3_finalize(statement);
  if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  return rows;
}

double StoreReader::Number(const std::string& sql) const {
  // Without a row at() throws, and a null arrives as "NULL", which stod rejects.
  return std::stod(Rows(sql).at(0).at(0));
}

void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* message = nullptr;
  // Stops at the first failing statement; those before it keep their effect unless `sql` opened a
  // transaction.
  int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  std::string text = message != nullptr ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (result != SQLITE_OK) throw std::runtime_error(text);
}

std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
  const auto rows = StoreReader(file).Rows(sql);
  return rows.empty() ? "no row" : rows.front().at(0);
}

int OpenHandles(const std::filesystem::path& file) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::error_code linkError;
    if (std::filesystem::read_symlink(entry.path(), linkError) == file) ++count;
  }
  return count;
}

int OpenHandlesOfReplaced(const std::filesystem::path& file) {
  // Linux adds this to the link of an open file whose name was removed or taken over by a rename.
  return OpenHandles(file.string() + " (deleted)");
}

void ReplaceByRename(const std::filesystem::path& to, const std::filesystem::path& from) {
  std::filesystem::path copy = to;
  // In the same folder, so the rename swaps the file in one step; handles already open stay on the
  // old file.
  copy += ".restoring";
  std::filesystem::copy_file(from, copy);
  std::filesystem::rename(copy, to);
}

void MakeDictionary(const std::filesystem::path& file) {
  RunSql(file, std::string(engine::kUsersTableSql) + ";" + kClaimTableSql);
  RunSql(file,
         "INSERT INTO DictionaryUsers VALUES ('AdsSys', '" + engine::HashPassword("s3cret") + "')");
}

}  // namespace corvelle_test
