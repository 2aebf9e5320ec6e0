#include "platform/engine/EngineTesting.h"

#include <sqlite3.h>

#include "platform/engine/StatementText.h"
#include "platform/engine/StoreHandle.h"

namespace engine {
namespace {

std::function<bool(const std::string&)>& Withheld() {
  static std::function<bool(const std::string&)> predicate;
  return predicate;
}

std::chrono::milliseconds& Wait() {
  static std::chrono::milliseconds wait{5000};
  return wait;
}

std::int64_t& PageLimit() {
  static std::int64_t pages = 0;
  return pages;
}

}  // namespace

void SetCountWithheld(std::function<bool(const std::string& sql)> predicate) {
  Withheld() = std::move(predicate);
}

bool CountWithheld(const std::string& sql) {
  return Withheld() && Withheld()(sql);
}

void SetLockWait(std::chrono::milliseconds wait) {
  Wait() = wait;
}

std::chrono::milliseconds LockWait() {
  return Wait();
}

void SetStorePageLimit(std::int64_t pages) {
  PageLimit() = pages;
}

void LimitPages(sqlite3* db) {
  if (PageLimit() <= 0) return;
  // Its failure (a file that is no database) is left to the first statement
  // to report, as it would be without the limit.
  const std::string pragma = "PRAGMA max_page_count = " + std::to_string(PageLimit());
  sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace engine
