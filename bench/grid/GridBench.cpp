// Opens a 10,000-row practice list in the data-aware grid and scrolls
// through it page by page, against a bare QTableView over a model holding the
// same texts, alternating, several rounds. Prints the median times and their
// ratios; it never fails.
#include <sqlite3.h>
#include <stdlib.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/Pairs.h"
#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsQuery.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Program.h"
#include "platform/vcl/qt/QtControl.h"

namespace {

constexpr int kRows = 10000;
// An odd count, so that the median is a measured time rather than a mean of two.
constexpr int kRounds = 5;

std::filesystem::path MakeStore() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvelle-grid-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::exit(1);
  std::filesystem::path folder(pattern);
  sqlite3* db = nullptr;
  sqlite3_open((folder / "tables.sqlite").c_str(), &db);
  // The recursive query counts from 1 to kRows. Numbers are padded to five digits so that sorting
  // by name as text gives number order: 'Practice 00002' comes before 'Practice 00010'.
  std::string sql =
      "CREATE TABLE MWDBLIST (\"Dataset Name\" CHAR(40), \"Data Path\" CHAR(120), \"Practice\" "
      "INTEGER);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(kRows) +
      ") INSERT INTO MWDBLIST SELECT printf('Practice %05d', i), printf('C:\\MediData\\P%05d\\', "
      "i), i FROM n;";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return folder;
}

// The peer: the same texts held in a plain model.
class TextModel : public QAbstractTableModel {
 public:
  explicit TextModel(std::vector<std::vector<QString>> rows) : rows_(std::move(rows)) {}
  int rowCount(const QModelIndex&) const override { return static_cast<int>(rows_.size()); }
  int columnCount(const QModelIndex&) const override { return 3; }
  QVariant data(const QModelIndex& index, int role) const override {
    // Roles other than the text get an empty value, which leaves the view its defaults.
    return role == Qt::DisplayRole ? QVariant(rows_[index.row()][index.column()]) : QVariant();
  }

 private:
  std::vector<std::vector<QString>> rows_;
};

double Seconds(const std::function<void()>& run) {
  auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Page by page to the end, each page drawn.
void ScrollThrough(QTableView& view) {
  QScrollBar* bar = view.verticalScrollBar();
  // A page step of 0 would never end the loop, hence the least step of 1. With a maximum of 90 and
  // a page step of 30 the positions are 0, 30, 60 and 90.
  for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->pageStep())) {
    bar->setValue(value);
    // Draws at once; an update request could be merged with later ones and drop pages from the
    // timing.
    view.viewport()->repaint();
  }
}

struct Times {
  std::vector<double> open, scroll;
};

// One round for the grid: connection, query, source and grid are wired on a form shown before the
// clock starts, so that the opening time covers the query, the pending events and the drawing, not
// the making of the window.
void RunGrid(const std::filesystem::path& folder, Times& times) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 410, 230);
  auto* connection = new TAdsConnection(&form);
  connection->SetName("AdsConnectionRootDataPath");
  connection->SetConnectPath(folder.string());
  auto* query = new TAdsQuery(&form);
  query->SetName("MWDBLIST");
  // The query finds its connection by this name, so it must equal the one set above.
  query->SetDatabaseName("AdsConnectionRootDataPath");
  query->SetSQL({"Select *", "From MWDBLIST", "Order By MWDBLIST.\"Dataset Name\""});
  auto* source = new TDataSource(&form);
  source->SetDataSet(query);
  auto* grid = new TDBGrid(&form);
  grid->SetParent(&form);
  grid->SetAlign(alClient);
  grid->SetDataSource(source);
  form.Show();
  times.open.push_back(Seconds([&] {
    query->Open();
    QCoreApplication::processEvents();
    WidgetOf(grid)->repaint();
  }));
  // The cast is unchecked: it relies on the grid's widget being a QTableView.
  times.scroll.push_back(
      Seconds([&] { ScrollThrough(*static_cast<QTableView*>(WidgetOf(grid))); }));
}

// One round for the peer, in a view of the same size as the form. Reading the rows through SQLite
// belongs to the timed part, as the query's opening does for the grid.
void RunPeer(const std::filesystem::path& folder, Times& times) {
  QTableView view;
  view.resize(410, 230);
  view.show();
  times.open.push_back(Seconds([&] {
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / "tables.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM MWDBLIST ORDER BY \"Dataset Name\"", -1, &statement,
                       nullptr);
    std::vector<std::vector<QString>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<QString> row;
      for (int c = 0; c < 3; ++c) {
        // Copied because SQLite's text is good only until the next step.
        row.push_back(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    view.setModel(new TextModel(std::move(rows)));
    QCoreApplication::processEvents();
    view.repaint();
  }));
  times.scroll.push_back(Seconds([&] { ScrollThrough(view); }));
  // The view does not own its model, so it is deleted here, once the scrolling has used it.
  delete view.model();
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram(argc, argv, [] {
    std::filesystem::path folder = MakeStore();
    Times grid, peer;
    // Both sides read the one store, made outside the timing, and alternate so that drift of the
    // machine reaches both.
    for (int round = 0; round < kRounds; ++round) {
      RunGrid(folder, grid);
      RunPeer(folder, peer);
    }
    std::filesystem::remove_all(folder);
    double gridOpen = bench::SpreadOf(grid.open).median;
    double peerOpen = bench::SpreadOf(peer.open).median;
    double gridScroll = bench::SpreadOf(grid.scroll).median;
    double peerScroll = bench::SpreadOf(peer.scroll).median;
    std::printf("%d rows, median of %d rounds\n", kRows, kRounds);
    std::printf("open:   grid %.4f s, bare Qt %.4f s, ratio %.2f\n", gridOpen, peerOpen,
                gridOpen / peerOpen);
    std::printf("scroll: grid %.4f s, bare Qt %.4f s, ratio %.2f\n", gridScroll, peerScroll,
                gridScroll / peerScroll);
  });
}
