// Private to platform/vcl: the Qt objects behind panels and timers.
#pragma once

#include <QObject>
#include <QTimerEvent>
#include <QWidget>

#include "platform/vcl/ExtCtrls.h"

class QPainter;

// Paints the bevels the Windows way: light top-left and dark bottom-right
// for a raised bevel, the other way round for a lowered one.
struct TPanel::Frame : QWidget {
  explicit Frame(TPanel* p) : panel(p) { setAutoFillBackground(true); }

  void paintEvent(QPaintEvent*) override;
  void DrawBevel(QPainter& painter, QRect& rect, TBevelCut bevel);

  TPanel* panel;
};

// One system timer at a time; a precise timer never fires before its
// interval has passed.
struct TTimer::Impl : QObject {
  explicit Impl(TTimer* t) : timer(t) {}
  void timerEvent(QTimerEvent* event) override {
    if (event->timerId() == id) timer->Fire();
  }
  TTimer* timer;
  int id = 0;
};
