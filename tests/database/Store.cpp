/*
 * Gives the tests a temporary folder, one-shot SQL on a store file, and a count of this process's
 * open descriptors on such a file. Each SQL helper opens and closes its own connection, so it
 * holds no handle between calls that the counts would include. The folder's path is made canonical
 * because the counts compare paths with the link targets the kernel reports.
 */
#include "Store.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "platform/engine/Dictionary.h"

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvelle-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = std::filesystem::canonical(pattern);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* message = nullptr;
  int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  std::string text = message != nullptr ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (result != SQLITE_OK) throw std::runtime_error(text);
}

std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  // "no row" tells an empty result from a null value, which gives "NULL".
  std::string text = "no row";
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* value = sqlite3_column_text(statement, 0);
    text = value != nullptr ? reinterpret_cast<const char*>(value) : "NULL";
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return text;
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

// Linux adds " (deleted)" to the link target of a descriptor whose file was unlinked or renamed
// over.
int OpenHandlesOfReplaced(const std::filesystem::path& file) {
  return OpenHandles(file.string() + " (deleted)");
}

// The copy lies beside the target, so the rename swaps the name in one step, while handles already
// open stay on the old file.
void ReplaceByRename(const std::filesystem::path& to, const std::filesystem::path& from) {
  std::filesystem::path copy = to;
  copy += ".restoring";
  std::filesystem::copy_file(from, copy);
  std::filesystem::rename(copy, to);
}

void MakeDictionary(const std::filesystem::path& file) {
  RunSql(file, std::string(engine::kUsersTableSql) + ";" + kClaimTableSql);
  RunSql(file,
         "INSERT INTO DictionaryUsers VALUES ('AdsSys', '" + engine::HashPassword("s3cret") + "')");
}
