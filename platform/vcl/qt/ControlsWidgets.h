// Private to platform/vcl: the Qt objects behind the controls.
#pragma once

#include <QEvent>
#include <QObject>

#include "platform/vcl/Controls.h"
#include "platform/vcl/qt/QtControl.h"

// Keeps the control's size in step with its widget (the window manager may
// resize a form) and lays out the aligned children again.
struct TWinControl::ResizeWatch : QObject {
  explicit ResizeWatch(TWinControl* c) : control(c) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == WidgetOf(control)) control->WidgetResized();
    return false;
  }
  TWinControl* control;
};
