/*
 * Wraps a QLabel and a QPushButton as components registered under their class names. A label
 * measures itself again when its caption, font or AutoSize changes, through AdjustSize. A button's
 * click runs inside the application's Dispatch, so an exception from OnClick ends in the default
 * handler and does not pass into Qt's signal code.
 */
#include "platform/vcl/StdCtrls.h"

#include <QLabel>
#include <QPushButton>

#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/QtControl.h"

namespace {

const TRegisterComponentClass<TLabel> registerLabel("TLabel");
const TRegisterComponentClass<TButton> registerButton("TButton");

QLabel* LabelOf(const TLabel* label) {
  return static_cast<QLabel*>(WidgetOf(label));
}

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, MakeHandle(new QLabel)) {
  LabelOf(this)->setTextFormat(Qt::PlainText);
  LabelOf(this)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TLabel::FontChanged();
  // Comes after FontChanged, whose AdjustSize gives an empty caption no width; the new label
  // therefore starts at 65 by 13.
  SetBounds(0, 0, 65, 13);
}

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  AdjustSize();
}

void TLabel::AdjustSize() {
  QLabel* label = LabelOf(this);
  if (!auto_size_ || label == nullptr) return;
  QSize size = label->sizeHint();
  if (Caption().empty()) size.setWidth(0);
  SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::CaptionChanged() {
  // An & marks an access key in captions; "&&" is a literal ampersand.
  QString text = ToQString(Caption());
  // The \x01 keeps the place of a literal ampersand while the single ones are removed: "&Save &&
  // Exit" ends as "Save & Exit".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  LabelOf(this)->setText(text);
  AdjustSize();
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  AdjustSize();
}

void TLabel::ColorChanged() {
  TControl::ColorChanged();
  // A label with a colour of its own paints it; otherwise the parent shows.
  if (QLabel* label = LabelOf(this)) label->setAutoFillBackground(!ParentColor());
}

bool TLabel::ReadProperty(const AnsiString& name, const TDfmValue& value, TPropertyReader& reader) {
  if (name == "AutoSize") {
    SetAutoSize(value.AsBoolean());
    return true;
  }
  return TControl::ReadProperty(name, value, reader);
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, MakeHandle(new QPushButton)) {
  auto* button = static_cast<QPushButton*>(WidgetOf(this));
  // Enter presses the button only while it has the focus; a form-wide
  // default button exists only when stored (Default).
  button->setAutoDefault(true);
  button->setFocusPolicy(Qt::StrongFocus);
  // The button is also the context object, so Qt drops the connection when the widget is
  // destroyed.
  QObject::connect(button, &QPushButton::clicked, button,
                   [this] { Application->Dispatch([this] { Click(); }); });
  SetBounds(0, 0, 75, 25);
}

// The result is set before OnClick runs, so the handler can still replace it, for example with
// mrNone to keep a modal form open. A button whose own result is 0 writes that too, over any
// earlier one.
void TButton::Click() {
  if (TForm* form = ParentForm()) form->SetModalResult(modal_result_);
  if (OnClick) OnClick(this);
}

void TButton::CaptionChanged() {
  static_cast<QPushButton*>(WidgetOf(this))->setText(ToQString(Caption()));
}

bool TButton::ReadProperty(const AnsiString& name, const TDfmValue& value,
                           TPropertyReader& reader) {
  if (name == "OnClick") {
    OnClick = reader.Method(value.AsIdentifier());
  } else if (name == "ModalResult") {
    SetModalResult(ReadModalResult(value));
  } else if (name == "Default") {
    SetDefault(value.AsBoolean());
  } else if (name == "Cancel") {
    SetCancel(value.AsBoolean());
  } else {
    return TWinControl::ReadProperty(name, value, reader);
  }
  return true;
}
