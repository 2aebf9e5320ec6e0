/*
 * Builds an SQLite file with one table, MWCLA, of 60 columns and fills it with generated claims
 * numbered from 1. The column list, the parameter marks and the bind calls must agree in order and
 * number, so a new column means a change to all three. The random generator starts from a
 * constant, so its draws repeat from run to run.
 */
#include "ClaimStore.h"

#include <sqlite3.h>

#include <random>
#include <stdexcept>
#include <string>

namespace {

constexpr int kOtherTextColumns = 30;
constexpr int kOtherNumberColumns = 22;

void Run(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message != nullptr ? message : "unknown";
    sqlite3_free(message);
    throw std::runtime_error(text);
  }
}

// Days stop at 28 so that the date exists in every month; ten characters and the ending null fill
// the buffer.
std::string Date(std::mt19937& random) {
  char text[11];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", 2000 + static_cast<int>(random() % 8),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  return text;
}

}  // namespace

void MakeClaimStore(const std::filesystem::path& file, long claims) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string columns = "\"Claim Number\" INTEGER PRIMARY KEY, \"Chart Number\" CHAR(8)";
  for (const char* date :
       {"Primary Billing Date", "Secondary Billing Date", "Tertiary Billing Date",
        "Initial Billing Date 1", "Initial Billing Date 2", "Initial Billing Date 3"}) {
    columns += std::string(", \"") + date + "\" DATE";
  }
  for (int i = 0; i < kOtherTextColumns; ++i)
    columns += ", \"Note " + std::to_string(i) + "\" CHAR(20)";
  for (int i = 0; i < kOtherNumberColumns; ++i)
    columns += ", \"Amount " + std::to_string(i) + "\" NUMERIC";
  Run(db, "CREATE TABLE MWCLA (" + columns + ")");
  std::string marks = "?";
  // One mark is there already, so the loop adds 59 to reach 8 + 30 + 22 = 60.
  for (int i = 1; i < 8 + kOtherTextColumns + kOtherNumberColumns; ++i) marks += ",?";
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, ("INSERT INTO MWCLA VALUES (" + marks + ")").c_str(), -1, &insert,
                     nullptr);
  std::mt19937 random(20240601);
  // A single transaction around all the inserts spares a commit for each row.
  Run(db, "BEGIN");
  for (long claim = 1; claim <= claims; ++claim) {
    int column = 1;
    sqlite3_bind_int64(insert, column++, claim);
    std::string chart = "CH" + std::to_string(claim % 100000);
    sqlite3_bind_text(insert, column++, chart.c_str(), -1, SQLITE_TRANSIENT);
    std::string billing[3];
    for (std::string& date : billing) {
      date = random() % 4 == 0 ? std::string() : Date(random);
      if (date.empty()) {
        sqlite3_bind_null(insert, column++);
      } else {
        sqlite3_bind_text(insert, column++, date.c_str(), -1, SQLITE_TRANSIENT);
      }
    }
    // An initial date is null wherever its billing date is, and otherwise one time in three, so
    // about 3/4 x 1/3 = 1/4 of the claims have a billing date with its initial date still to be
    // filled.
    for (const std::string& date : billing) {  // a third of the initial dates are empty
      if (date.empty() || random() % 3 == 0) {
        sqlite3_bind_null(insert, column++);
      } else {
        sqlite3_bind_text(insert, column++, date.c_str(), -1, SQLITE_TRANSIENT);
      }
    }
    for (int i = 0; i < kOtherTextColumns; ++i) {
      sqlite3_bind_text(insert, column++, "note text", -1, SQLITE_STATIC);
    }
    for (int i = 0; i < kOtherNumberColumns; ++i) {
      sqlite3_bind_double(insert, column++, static_cast<double>(random() % 100000) / 100);
    }
    if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    // Reset keeps the old bindings, so each pass binds all 60 columns again, nulls included.
    sqlite3_reset(insert);
  }
  Run(db, "COMMIT");
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
