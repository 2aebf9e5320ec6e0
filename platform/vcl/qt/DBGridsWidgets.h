// Private to platform/vcl: the Qt objects behind the data-aware grid.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <functional>

#include "platform/vcl/DB.h"

namespace grid_widgets {

// The records the data set fetched, read cell by cell as the view draws
// them: no copy of the data and nothing per cell.
class RecordModel : public QAbstractTableModel {
 public:
  void Reset(TDataSet* data_set);

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  TDataSet* data_set_ = nullptr;
};

// The indicator column: a narrow row header that marks the current row with
// a triangle pointing at it.
class IndicatorColumn : public QHeaderView {
 public:
  IndicatorColumn();

  int current = -1;

  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class GridView : public QTableView {
 public:
  // Typing letters does not jump to a matching row.
  void keyboardSearch(const QString&) override {}
};

struct InputFilter : QObject {
  explicit InputFilter(std::function<bool(QObject*, QEvent*)> f) : filter(std::move(f)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return filter(watched, event); }
  std::function<bool(QObject*, QEvent*)> filter;
};

}  // namespace grid_widgets
