// Helper program of the fault tests, run as a child process:
//   repair-driver statements DATAPATH   runs the main window's three update
//       statements on DATAPATH, printing "running NAME" before each and
//       "done NAME COUNT" after it, so that the test knows which one runs;
//   repair-driver hold-lock STORE MS    holds a write lock on STORE for MS
//       milliseconds, printing "locked" once it has it, as another program
//       working on the practice would.
#include <sqlite3.h>

#include <QApplication>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "forms/Unit1.h"
#include "platform/vcl/Program.h"

namespace {

int RunStatements(int argc, char** argv, const std::string& dataPath) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TGuiSession session(argc, argv);
  Application->CreateForm(Form1);
  Form1->datapath->SetConnectPath(dataPath);
  try {
    for (TAdsQuery* query : {Form1->updtPrimary, Form1->updtSecondary, Form1->updtTertiary}) {
      std::cout << "running " << query->Name() << std::endl;
      query->ExecSQL();
      std::cout << "done " << query->Name() << " " << query->RowsAffected() << std::endl;
    }
  } catch (const Exception& error) {
    std::cout << "failed " << error.Message() << std::endl;
    return 1;
  }
  return 0;
}

int HoldLock(const std::string& store, int milliseconds) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::cout << "failed " << sqlite3_errmsg(db) << std::endl;
    sqlite3_close(db);
    return 1;
  }
  std::cout << "locked" << std::endl;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  const int result = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::cout << "released" << std::endl;
  return result == SQLITE_OK ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "statements" && argc == 3) return RunStatements(argc, argv, argv[2]);
  if (mode == "hold-lock" && argc == 4) return HoldLock(argv[2], std::stoi(argv[3]));
  std::cerr << "usage: repair-driver statements DATAPATH | hold-lock STORE MS\n";
  return 2;
}
