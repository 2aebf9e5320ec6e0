// Private to the platform's implementation files: the Qt side of controls.
// Application code never includes this header.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/Controls.h"

// The widget of one control. The control owns it; Qt may delete it first
// (with its parent widget), which the guarded pointer notices.
struct TWidgetHandle {
  explicit TWidgetHandle(QWidget* w) : widget(w) {}
  ~TWidgetHandle() { delete widget.data(); }
  TWidgetHandle(const TWidgetHandle&) = delete;
  TWidgetHandle& operator=(const TWidgetHandle&) = delete;

  QPointer<QWidget> widget;
};

inline std::unique_ptr<TWidgetHandle> MakeHandle(QWidget* widget) {
  return std::make_unique<TWidgetHandle>(widget);
}

// nullptr once the widget is gone.
inline QWidget* WidgetOf(const TControl* control) {
  return control != nullptr && control->Handle() != nullptr ? control->Handle()->widget.data()
                                                            : nullptr;
}

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
QString ToQString(const AnsiString& text);
AnsiString FromQString(const QString& text);

// Moves a top-level window, at its present size, to the middle of the
// primary screen's available area.
void CentreOnScreen(QWidget& window);
