/*
 * Shows a data set in a Qt table view and keeps the view's current cell and the data set's current
 * record in step. Impl is the data link: events of the data set arrive in ActiveChanged and
 * DataSetScrolled and end in ShowCurrent. Input takes the other way, through Filter or the view's
 * currentChanged signal to MakeCurrent or Wheel, which move the data set, and its scroll event
 * then moves the view. The showing flag stops ShowCurrent's own selection change from coming back
 * as a request.
 */
#include "platform/vcl/DBGrids.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/vcl/DfmEnum.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/DBGridsWidgets.h"
#include "platform/vcl/qt/QtControl.h"

namespace {

const TRegisterComponentClass<TDBGrid> registerDBGrid("TDBGrid");

// In pixels, and applied by FitColumns only: the user may drag a column wider, until the next
// ActiveChanged fits it again.
constexpr int kWidestFittedColumn = 300;
// Column widths are fitted to the titles and the first rows only, so that a
// long list opens as fast as a short one.
constexpr int kRowsMeasuredForWidth = 100;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

const TDBGridOptions kDefaultOptions = {dgEditing,      dgTitles,        dgIndicator,
                                        dgColumnResize, dgColLines,      dgRowLines,
                                        dgTabs,         dgConfirmDelete, dgCancelOnExit};

// Wraps the bare set item in a TDfmValue so that ReadEnum can look it up; an unknown name raises
// its EReadError.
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

// Calls made from Qt events and signals go through the application object when there is one;
// otherwise the call runs directly and its exceptions reach the caller.
void Guarded(const std::function<void()>& call) {
  if (Application != nullptr) {
    Application->Dispatch(call);
  } else {
    call();
  }
}

}  // namespace

using grid_widgets::GridView;
using grid_widgets::IndicatorColumn;
using grid_widgets::InputFilter;
using grid_widgets::RecordModel;

struct TDBGrid::Impl : TDataLink {
  Impl(TDBGrid& g, GridView* v) : grid(g), view(v), indicator(new IndicatorColumn) {
    view->setVerticalHeader(indicator);
    // Must come before the connection to currentChanged below, since setModel gives the view a new
    // selection model.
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
    // This is how arrow keys move the record. The filter serves as context object, so the
    // connection ends when the filter is destroyed.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, filter.get(),
                     [this](const QModelIndex& current) {
                       if (!showing && current.isValid()) {
                         MakeCurrent(current.row(), current.column());
                       }
                     });
  }

  ~Impl() override {
    filter.reset();  // no more events or signals into this object
    // The widget can outlive this object, while the model is a member of it, so the view has to
    // let go of the model first.
    if (view != nullptr) view->setModel(nullptr);
  }

  void ActiveChanged() override {
    // The model comes first: fitting the columns and choosing the current cell both work on its
    // new rows and columns. A closed data set gives an empty model.
    model.Reset(Active() ? DataSet() : nullptr);
    FitColumns();
    ShowCurrent();
  }

  void DataSetScrolled() override { ShowCurrent(); }

  // The view's current cell on the data set's current record.
  void ShowCurrent() {
    if (view == nullptr) return;
    TDataSet* dataSet = Active() ? DataSet() : nullptr;
    // Row of the view, from 0, or -1 without a current record: RecNo 4 is row 3.
    int row = dataSet != nullptr && !dataSet->IsEmpty() ? dataSet->RecNo() - 1 : -1;
    indicator->current = row;
    showing = true;
    if (row >= 0 && model.columnCount({}) > 0) {
      // The column is remembered across data sets, and the next one may have fewer fields: column
      // 5 becomes 2 when there are three.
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
    // Set before the move, because SetRecNo calls ShowCurrent through the scroll event, which
    // reads it.
    column = newColumn;
    Guarded([this, row] {
      if (Active()) DataSet()->SetRecNo(row + 1);
    });
    // Needed when SetRecNo sends no event, as for a press on another column of the current row. It
    // also puts the view back on the data set's record if that did not move.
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
    // The indicator is the view's vertical header, so its section size is the height of the rows:
    // a font 16 pixels high gives rows of 20.
    indicator->setDefaultSectionSize(QFontMetrics(view->font()).height() + 4);
  }

  void ApplyOptions(const TDBGridOptions& options) {
    view->horizontalHeader()->setVisible(options.count(dgTitles) != 0);
    indicator->setVisible(options.count(dgIndicator) != 0);
    // Qt has one switch for both directions, so either option alone draws all grid lines.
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
    // Qt delivers the first press before the double click, so a row under the mouse is already
    // current when OnDblClick runs. Double clicks of other buttons are swallowed without a call.
    if (type == QEvent::MouseButtonDblClick) {
      if (mouse->button() == Qt::LeftButton) {
        TDBGrid* sender = &grid;
        Guarded([sender] {
          if (sender->OnDblClick) sender->OnDblClick(sender);
        });
      }
      return true;
    }
    // Has to stay below the double-click branch, or double clicks on the titles would not raise
    // OnDblClick.
    if (watched == view->horizontalHeader()->viewport()) return false;
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      view->setFocus(Qt::MouseFocusReason);
      QPoint at = mouse->position().toPoint();
      if (watched == view->viewport()) {
        QModelIndex index = view->indexAt(at);
        if (index.isValid()) MakeCurrent(index.row(), index.column());
      } else {
        int row = indicator->logicalIndexAt(at);
        // The indicator column has no cell of its own to select, so the current column is kept.
        if (row >= 0) MakeCurrent(row, column);
      }
    }
    // Moves, releases and other buttons are swallowed too; otherwise the view would select cells
    // by its own rules, for instance while dragging.
    return true;
  }

  // A turn of the wheel moves the current record a row per notch, down for
  // a turn towards the user; the view follows the record.
  void Wheel(int turn) {
    // Fine-grained devices send parts of a notch, which add up here: three turns of -50 make -150,
    // which calls Next once and leaves -30 for later. Turning back cancels the remainder.
    wheelTurn += turn;
    while (std::abs(wheelTurn) >= kWheelNotch) {
      bool down = wheelTurn < 0;
      wheelTurn += down ? kWheelNotch : -kWheelNotch;
      Guarded([this, down] {
        // Asked again for each notch, since a listener may close the data set during the previous
        // move.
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
  // Becomes null when Qt destroys the widget, which may happen before this object goes; hence the
  // null tests in the methods above.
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
  // Assigning the handler does not run it, so the initial title font is applied by hand.
  title_font_.OnChange();
  SetOptions(kDefaultOptions);
  SetColor(clWindow);
  FontChanged();
  SetBounds(0, 0, 320, 120);
}

// The handler captures this grid and must not run while its members are being destroyed. Impl goes
// after this body but before the TWinControl base.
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
  // Without a widget the options are only stored.
  if (WidgetOf(this) != nullptr) impl_->ApplyOptions(options_);
}

void TDBGrid::FontChanged() {
  TWinControl::FontChanged();
  // Impl is still null while the base class is being constructed; the constructor calls
  // FontChanged again once it exists.
  if (impl_ != nullptr) impl_->FitRowHeight();
}

void TDBGrid::ColorChanged() {
  TWinControl::ColorChanged();
  if (QWidget* widget = WidgetOf(this)) {
    QPalette palette = widget->palette();
    // Item views paint the background of their cells with the Base role.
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
    // Starts empty, so the description replaces the default options instead of adding to them. A
    // bad name throws before SetOptions and leaves the old set in place.
    TDBGridOptions options;
    for (const AnsiString& item : value.AsSet()) options.insert(ReadOption(item));
    SetOptions(options);
  } else if (name.rfind("TitleFont.", 0) == 0) {
    // The prefix is 10 characters long, so "TitleFont.Height" is passed on as "Height"; the font
    // itself reports whether it knows the property.
    return title_font_.ReadProperty(name.substr(10), value);
  } else {
    return TWinControl::ReadProperty(name, value, reader);
  }
  return true;
}
