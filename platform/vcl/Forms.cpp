#include "platform/vcl/Forms.h"

#include <QTimer>
#include <QWindow>

#include "platform/vcl/DfmEnum.h"
#include "platform/vcl/qt/FormsWidgets.h"
#include "platform/vcl/qt/QtControl.h"
#include "platform/vcl/qt/QtModal.h"

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, MakeHandle(new Window(this))) {
  SetVisible(false);
  SetColor(clBtnFace);
  TControl::SetBounds(0, 0, 320, 240);
}

TForm::~TForm() = default;

void TForm::Show() {
  SetVisible(true);
}

void TForm::Hide() {
  SetVisible(false);
}

void TForm::VisibleChanged() {
  QWidget* window = WidgetOf(this);
  if (!Visible()) {
    window->hide();
    return;
  }
  if (window->isVisible() && !window->isMinimized()) return;
  DoShow();
  if (!Visible()) return;  // the show handler hid the form again
  PlaceOnScreen();
  ShowInWindowState();
  // The control that had the keyboard keeps it; a form shown for the first
  // time gives it to its first tab stop.
  if (window->focusWidget() == nullptr) {
    if (TWinControl* first = FirstTabStop()) first->SetFocus();
  }
}

void TForm::ShowInWindowState() {
  QWidget* window = WidgetOf(this);
  switch (window_state_) {
    case wsMaximized:
      ApplySizeConstraints();  // a fixed size would keep it from filling the screen
      window->showMaximized();
      break;
    case wsMinimized:
      window->showMinimized();
      break;
    default:
      // Fixed before the window is mapped, and again once a maximised one is
      // back to normal.
      if (!window->isVisible()) ApplySizeConstraints();
      window->showNormal();
      ApplySizeConstraints();
      break;
  }
}

void TForm::DoShow() {
  if (OnShow) Application->Dispatch([this] { OnShow(this); });
}

void TForm::ShowMinimizedUntilRestored() {
  window_state_ = wsMinimized;
  show_on_restore_ = true;
  QWidget* window = WidgetOf(this);
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->showMinimized();
}

void TForm::WindowStateChanged() {
  QWidget* window = WidgetOf(this);
  if (window->isMinimized()) return;  // restoring brings back the state before
  if (show_on_restore_) {
    show_on_restore_ = false;
    QTimer::singleShot(0, window, [this] { FirstRestore(); });
    return;
  }
  if (!window->isVisible()) return;
  window_state_ = window->isMaximized() ? wsMaximized : wsNormal;
  ApplySizeConstraints();
}

void TForm::FirstRestore() {
  QWidget* window = WidgetOf(this);
  window->setAttribute(Qt::WA_ShowWithoutActivating, false);
  window->hide();
  // The window system keeps the minimised start with the native window (on
  // X11 the iconic initial state of its hints), which would bring it back
  // minimised when shown again; the show below makes a fresh one.
  window->windowHandle()->destroy();
  window_state_ = wsNormal;
  SetVisible(false);
  Show();
}

void TForm::PlaceOnScreen() {
  if (position_ != poScreenCenter && position_ != poDesktopCenter &&
      position_ != poMainFormCenter && position_ != poOwnerFormCenter) {
    return;
  }
  CentreOnScreen(*WidgetOf(this));
}

// A single or dialog frame cannot be resized by dragging: in the normal state
// the window keeps the size the program gave it. Maximising lifts that, so
// that the window fills the screen.
void TForm::ApplySizeConstraints() {
  QWidget* window = WidgetOf(this);
  bool fixed =
      border_style_ != bsSizeable && border_style_ != bsSizeToolWin && window_state_ != wsMaximized;
  if (fixed) {
    window->setFixedSize(normal_width_, normal_height_);
  } else {
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TForm::SetBorderStyle(TBorderStyle style) {
  border_style_ = style;
  QWidget* window = WidgetOf(this);
  Qt::WindowFlags flags = Qt::Window;
  if (style == bsNone) flags |= Qt::FramelessWindowHint;
  if (style == bsDialog) flags = Qt::Dialog;
  if (style == bsToolWindow || style == bsSizeToolWin) flags = Qt::Tool;
  bool shown = window->isVisible();
  window->setWindowFlags(flags);
  if (shown) window->show();
  ApplySizeConstraints();
}

TWindowState TForm::WindowState() const {
  QWidget* window = WidgetOf(this);
  if (window->isVisible()) {
    if (window->isMinimized()) return wsMinimized;
    if (window->isMaximized()) return wsMaximized;
    return wsNormal;
  }
  return window_state_;
}

void TForm::SetWindowState(TWindowState state) {
  window_state_ = state;
  if (WidgetOf(this)->isVisible()) {
    ShowInWindowState();
  } else {
    ApplySizeConstraints();
  }
}

void TForm::BoundsChanged() {
  QWidget* window = WidgetOf(this);
  if (position_ == poDesigned) window->move(Left(), Top());
  normal_width_ = Width();
  normal_height_ = Height();
  if (window_state_ != wsMaximized) {
    ApplySizeConstraints();
    window->resize(Width(), Height());
  }
}

void TForm::CaptionChanged() {
  WidgetOf(this)->setWindowTitle(ToQString(Caption()));
}

void TForm::Close() {
  if (modal_) {
    modal_result_ = mrCancel;
  } else if (Application != nullptr && Application->MainForm() == this) {
    Application->Terminate();
  } else {
    Hide();
  }
}

TModalResult TForm::ShowModal() {
  modal_result_ = mrNone;
  modal_ = true;
  struct EndModal {
    TForm* form;
    ~EndModal() {
      form->modal_ = false;
      form->Hide();
    }
  } end{this};
  bool finished = RunModal(
      *WidgetOf(this), [this] { return modal_result_ != mrNone; }, [this] { Show(); });
  if (!finished) modal_result_ = mrCancel;
  return modal_result_;
}

bool TForm::ReadProperty(const AnsiString& name, const TDfmValue& value, TPropertyReader& reader) {
  if (name == "OnShow") {
    OnShow = reader.Method(value.AsIdentifier());
  } else if (name == "Position") {
    SetPosition(ReadEnum<TPosition>(value, {{"poDesigned", poDesigned},
                                            {"poDefault", poDefault},
                                            {"poDefaultPosOnly", poDefaultPosOnly},
                                            {"poDefaultSizeOnly", poDefaultSizeOnly},
                                            {"poScreenCenter", poScreenCenter},
                                            {"poDesktopCenter", poDesktopCenter},
                                            {"poMainFormCenter", poMainFormCenter},
                                            {"poOwnerFormCenter", poOwnerFormCenter}}));
  } else if (name == "BorderStyle") {
    SetBorderStyle(ReadEnum<TBorderStyle>(value, {{"bsNone", bsNone},
                                                  {"bsSingle", bsSingle},
                                                  {"bsSizeable", bsSizeable},
                                                  {"bsDialog", bsDialog},
                                                  {"bsToolWindow", bsToolWindow},
                                                  {"bsSizeToolWin", bsSizeToolWin}}));
  } else if (name == "WindowState") {
    SetWindowState(ReadEnum<TWindowState>(
        value,
        {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}}));
  } else if (name == "PixelsPerInch" || name == "TextHeight") {
    // Geometry is kept as stored, at 96 pixels per inch.
    value.AsInteger();
  } else if (name == "OldCreateOrder") {
    value.AsBoolean();
  } else {
    return TWinControl::ReadProperty(name, value, reader);
  }
  return true;
}

void TForm::Loaded() {
  TWinControl::Loaded();
  ApplyTabOrder();
}

void TForm::ReadDescription(const AnsiString& fileName) {
  const AnsiString* text = FindFormDescription(fileName);
  if (text == nullptr) throw EReadError("Resource " + fileName + " not found");
  ReadComponentDescription(*this, published_, fileName, *text);
}
