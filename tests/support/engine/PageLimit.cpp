#include <sqlite3.h>

#include <string>

#include "EngineTesting.h"

namespace engine {
namespace {

std::int64_t& PageLimit() {
  static std::int64_t pages = 0;
  return pages;
}

// Runs inside the opening of every SQLite connection once registered. Its
// failure (a file that is no database) is left to the first statement to
// report, as it would be without the limit.
int LimitPages(sqlite3* db, const char** /*error*/, const sqlite3_api_routines* /*api*/) {
  if (PageLimit() > 0) {
    const std::string pragma = "PRAGMA max_page_count = " + std::to_string(PageLimit());
    sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr);
  }
  return SQLITE_OK;
}

}  // namespace

void SetStorePageLimit(std::int64_t pages) {
  PageLimit() = pages;
  // Registering the same entry point again does nothing.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&LimitPages));
}

}  // namespace engine
