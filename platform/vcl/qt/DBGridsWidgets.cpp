/*
 * Feeds a grid view straight from a data set and draws the marker of the current row. The model
 * keeps only the data set pointer, so each count, cell text and heading is asked for when the view
 * needs it. Reset has to be called when the data set is exchanged, since it alone tells the views
 * to start over. The marker column holds its row number in a field of its own, apart from the
 * model.
 */
#include "platform/vcl/qt/DBGridsWidgets.h"

#include <QPainter>

#include "platform/vcl/qt/QtControl.h"

namespace grid_widgets {
namespace {

constexpr int kIndicatorWidth = 12;

}  // namespace

void RecordModel::Reset(TDataSet* data_set) {
  beginResetModel();
  data_set_ = data_set;
  endResetModel();
}

int RecordModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() || data_set_ == nullptr ? 0 : data_set_->RecordCount();
}

int RecordModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || data_set_ == nullptr ? 0 : data_set_->FieldCount();
}

QVariant RecordModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::DisplayRole) {
    return ToQString(FieldValueText(data_set_->RecordValue(index.row(), index.column())));
  }
  if (role == Qt::TextAlignmentRole) {
    TFieldType type = data_set_->Fields(index.column())->DataType();
    bool number = type == ftLargeint || type == ftFloat;
    return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  return {};
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers get no text, which leaves their sections free for the marker.
  if (orientation != Qt::Horizontal || data_set_ == nullptr) return {};
  if (role == Qt::DisplayRole) return ToQString(data_set_->Fields(section)->FieldName());
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags RecordModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

IndicatorColumn::IndicatorColumn() : QHeaderView(Qt::Vertical) {
  setSectionResizeMode(QHeaderView::Fixed);
  setSectionsClickable(false);
  setHighlightSections(false);
}

QSize IndicatorColumn::sizeHint() const {
  return QSize(kIndicatorWidth, QHeaderView::sizeHint().height());
}

void IndicatorColumn::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  painter->save();
  QHeaderView::paintSection(painter, rect, logicalIndex);
  // The base class may change pen, font or clipping, so its painting is bracketed apart from the
  // triangle's.
  painter->restore();
  if (logicalIndex != current) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(palette().color(QPalette::ButtonText));
  QPoint centre = rect.center();
  // In a section with left edge 0 and rows 0 to 19 the centre is at 9, so the corners are (3,5),
  // (3,13) and (8,9), within the 12 pixels of width.
  const QPoint triangle[] = {{rect.left() + 3, centre.y() - 4},
                             {rect.left() + 3, centre.y() + 4},
                             {rect.left() + 8, centre.y()}};
  painter->drawPolygon(triangle, 3);
  painter->restore();
}

}  // namespace grid_widgets
