#include "platform/vcl/DBGrids.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/vcl/DfmEnum.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/QtControl.h"

namespace {

const TRegisterComponentClass<TDBGrid> registerDBGrid("TDBGrid");

constexpr int kIndicatorWidth = 12;
constexpr int kWidestFittedColumn = 300;
// Column widths are fitted to the titles and the first rows only, so that a
// long list opens as fast as a short one.
constexpr int kRowsMeasuredForWidth = 100;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

const TDBGridOptions kDefaultOptions = {dgEditing,      dgTitles,        dgIndicator,
                                        dgColumnResize, dgColLines,      dgRowLines,
                                        dgTabs,         dgConfirmDelete, dgCancelOnExit};

TDBGridOption ReadOption(const AnsiString& identifier) {
  TDfmValue value;
  value.kind = TDfmValue::Kind::Identifier;
  value.text = identifier;
  return ReadEnum<TDBGridOption>(value, {{"dgEditing", dgEditing},
                                         {"dgAlwaysShowEditor", dgAlwaysShowEditor},
                                         {"dgTitles", dgTitles},
                                         {"dgIndicator", dgIndicator},
                                         {"dgColumnResize", dgColumnResize},
                                         {"dgColLines", dgColLines},
                                         {"dgRowLines", dgRowLines},
                                         {"dgTabs", dgTabs},
                                         {"dgRowSelect", dgRowSelect},
                                         {"dgAlwaysShowSelection", dgAlwaysShowSelection},
                                         {"dgConfirmDelete", dgConfirmDelete},
                                         {"dgCancelOnExit", dgCancelOnExit},
                                         {"dgMultiSelect", dgMultiSelect}});
}

// The records the data set fetched, read cell by cell as the view draws
// them: no copy of the data and nothing per cell.
class RecordModel : public QAbstractTableModel {
 public:
  void Reset(TDataSet* dataSet) {
    beginResetModel();
    dataSet_ = dataSet;
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() || dataSet_ == nullptr ? 0 : dataSet_->RecordCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() || dataSet_ == nullptr ? 0 : dataSet_->FieldCount();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) {
      return ToQString(FieldValueText(dataSet_->RecordValue(index.row(), index.column())));
    }
    if (role == Qt::TextAlignmentRole) {
      TFieldType type = dataSet_->Fields(index.column())->DataType();
      bool number = type == ftLargeint || type == ftFloat;
      return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || dataSet_ == nullptr) return {};
    if (role == Qt::DisplayRole) return ToQString(dataSet_->Fields(section)->FieldName());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  TDataSet* dataSet_ = nullptr;
};

// The indicator column: a narrow row header that marks the current row with
// a triangle pointing at it.
class IndicatorColumn : public QHeaderView {
 public:
  IndicatorColumn() : QHeaderView(Qt::Vertical) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
  }

  int current = -1;

  QSize sizeHint() const override {
    return QSize(kIndicatorWidth, QHeaderView::sizeHint().height());
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != current) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    QPoint centre = rect.center();
    const QPoint triangle[] = {{rect.left() + 3, centre.y() - 4},
                               {rect.left() + 3, centre.y() + 4},
                               {rect.left() + 8, centre.y()}};
    painter->drawPolygon(triangle, 3);
    painter->restore();
  }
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

void Guarded(const std::function<void()>& call) {
  if (Application != nullptr) {
    Application->Dispatch(call);
  } else {
    call();
  }
}

}  // namespace

struct TDBGrid::Impl : TDataLink {
  Impl(TDBGrid& g, GridView* v) : grid(g), view(v), indicator(new IndicatorColumn) {
    view->setVerticalHeader(indicator);
    view->setModel(&model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setTabKeyNavigation(false);
    view->setCornerButtonEnabled(false);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFocusPolicy(Qt::StrongFocus);
    QHeaderView* titles = view->horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setSectionsMovable(false);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setResizeContentsPrecision(kRowsMeasuredForWidth);
    indicator->setResizeContentsPrecision(kRowsMeasuredForWidth);

    filter = std::make_unique<InputFilter>(
        [this](QObject* watched, QEvent* event) { return Filter(watched, event); });
    view->viewport()->installEventFilter(filter.get());
    indicator->viewport()->installEventFilter(filter.get());
    titles->viewport()->installEventFilter(filter.get());
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, filter.get(),
                     [this](const QModelIndex& current) {
                       if (!showing && current.isValid()) {
                         MakeCurrent(current.row(), current.column());
                       }
                     });
  }

  ~Impl() override {
    filter.reset();  // no more events or signals into this object
    if (view != nullptr) view->setModel(nullptr);
  }

  void ActiveChanged() override {
    model.Reset(Active() ? DataSet() : nullptr);
    FitColumns();
    ShowCurrent();
  }

  void DataSetScrolled() override { ShowCurrent(); }

  // The view's current cell on the data set's current record.
  void ShowCurrent() {
    if (view == nullptr) return;
    TDataSet* dataSet = Active() ? DataSet() : nullptr;
    int row = dataSet != nullptr && !dataSet->IsEmpty() ? dataSet->RecNo() - 1 : -1;
    indicator->current = row;
    showing = true;
    if (row >= 0 && model.columnCount({}) > 0) {
      column = std::clamp(column, 0, model.columnCount({}) - 1);
      QModelIndex index = model.index(row, column);
      view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
      view->scrollTo(index);
    } else {
      view->selectionModel()->clear();
    }
    showing = false;
    indicator->viewport()->update();
  }

  // The grid asks for another record: the data set moves and the grid
  // follows it.
  void MakeCurrent(int row, int newColumn) {
    column = newColumn;
    Guarded([this, row] {
      if (Active()) DataSet()->SetRecNo(row + 1);
    });
    ShowCurrent();
  }

  void FitColumns() {
    if (view == nullptr) return;
    for (int c = 0; c < model.columnCount({}); ++c) {
      view->resizeColumnToContents(c);
      if (view->columnWidth(c) > kWidestFittedColumn) view->setColumnWidth(c, kWidestFittedColumn);
    }
  }

  void FitRowHeight() {
    if (view == nullptr) return;
    indicator->setDefaultSectionSize(QFontMetrics(view->font()).height() + 4);
  }

  void ApplyOptions(const TDBGridOptions& options) {
    view->horizontalHeader()->setVisible(options.count(dgTitles) != 0);
    indicator->setVisible(options.count(dgIndicator) != 0);
    view->setShowGrid(options.count(dgColLines) != 0 || options.count(dgRowLines) != 0);
    view->horizontalHeader()->setSectionResizeMode(
        options.count(dgColumnResize) != 0 ? QHeaderView::Interactive : QHeaderView::Fixed);
  }

  // Mouse input on the cells, the indicator column and the title row: a
  // left press on a row (or its indicator cell) makes it current; presses
  // elsewhere change nothing; a left double click anywhere raises
  // OnDblClick. The title row keeps its own handling for resizing columns.
  bool Filter(QObject* watched, QEvent* event) {
    QEvent::Type type = event->type();
    if (type == QEvent::Wheel) {
      int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
      if (turn == 0) return false;  // sideways: the view scrolls its columns
      Wheel(turn);
      return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) {
      return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonDblClick) {
      if (mouse->button() == Qt::LeftButton) {
        TDBGrid* sender = &grid;
        Guarded([sender] {
          if (sender->OnDblClick) sender->OnDblClick(sender);
        });
      }
      return true;
    }
    if (watched == view->horizontalHeader()->viewport()) return false;
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      view->setFocus(Qt::MouseFocusReason);
      QPoint at = mouse->position().toPoint();
      if (watched == view->viewport()) {
        QModelIndex index = view->indexAt(at);
        if (index.isValid()) MakeCurrent(index.row(), index.column());
      } else {
        int row = indicator->logicalIndexAt(at);
        if (row >= 0) MakeCurrent(row, column);
      }
    }
    return true;
  }

  // A turn of the wheel moves the current record a row per notch, down for
  // a turn towards the user; the view follows the record.
  void Wheel(int turn) {
    wheelTurn += turn;
    while (std::abs(wheelTurn) >= kWheelNotch) {
      bool down = wheelTurn < 0;
      wheelTurn += down ? kWheelNotch : -kWheelNotch;
      Guarded([this, down] {
        if (!Active()) return;
        if (down) {
          DataSet()->Next();
        } else {
          DataSet()->Prior();
        }
      });
    }
  }

  TDBGrid& grid;
  QPointer<GridView> view;
  QPointer<IndicatorColumn> indicator;
  RecordModel model;
  std::unique_ptr<InputFilter> filter;
  bool showing = false;
  int column = 0;
  int wheelTurn = 0;  // the part of a notch not acted on yet
};

TDBGrid::TDBGrid(TComponent* AOwner) : TWinControl(AOwner, MakeHandle(new GridView)) {
  impl_ = std::make_unique<Impl>(*this, static_cast<GridView*>(WidgetOf(this)));
  title_font_.OnChange = [this] {
    if (QWidget* widget = WidgetOf(this)) {
      static_cast<QTableView*>(widget)->horizontalHeader()->setFont(ToQFont(title_font_));
    }
  };
  title_font_.OnChange();
  SetOptions(kDefaultOptions);
  SetColor(clWindow);
  FontChanged();
  SetBounds(0, 0, 320, 120);
}

TDBGrid::~TDBGrid() {
  title_font_.OnChange = nullptr;
}

TDataSource* TDBGrid::DataSource() const {
  return impl_->TDataLink::DataSource();
}

void TDBGrid::SetDataSource(TDataSource* dataSource) {
  impl_->SetDataSource(dataSource);
}

void TDBGrid::SetOptions(const TDBGridOptions& options) {
  options_ = options;
  if (WidgetOf(this) != nullptr) impl_->ApplyOptions(options_);
}

void TDBGrid::FontChanged() {
  TWinControl::FontChanged();
  if (impl_ != nullptr) impl_->FitRowHeight();
}

void TDBGrid::ColorChanged() {
  TWinControl::ColorChanged();
  if (QWidget* widget = WidgetOf(this)) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    widget->setPalette(palette);
  }
}

bool TDBGrid::ReadProperty(const AnsiString& name, const TDfmValue& value,
                           TPropertyReader& reader) {
  if (name == "DataSource") {
    reader.TypedReference<TDataSource>(
        value.AsIdentifier(), "a data source",
        [this](TDataSource* dataSource) { SetDataSource(dataSource); });
  } else if (name == "ReadOnly") {
    SetReadOnly(value.AsBoolean());
  } else if (name == "OnDblClick") {
    OnDblClick = reader.Method(value.AsIdentifier());
  } else if (name == "Options") {
    TDBGridOptions options;
    for (const AnsiString& item : value.AsSet()) options.insert(ReadOption(item));
    SetOptions(options);
  } else if (name.rfind("TitleFont.", 0) == 0) {
    return title_font_.ReadProperty(name.substr(10), value);
  } else {
    return TWinControl::ReadProperty(name, value, reader);
  }
  return true;
}
