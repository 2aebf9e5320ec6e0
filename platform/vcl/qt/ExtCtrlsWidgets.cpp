/*
 * Paints a panel from the outside in: outer bevel, border gap, inner bevel, then the caption. One
 * rectangle passes through these steps and shrinks at each, so their order fixes the layout.
 */
#include "platform/vcl/qt/ExtCtrlsWidgets.h"

#include <QPainter>

#include "platform/vcl/qt/QtControl.h"

void TPanel::Frame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect rect = this->rect();
  DrawBevel(painter, rect, panel->bevel_outer_);
  // With bevel width 1, border width 2 and both bevels present, a 100 by 50 panel leaves 98 by 48,
  // then 94 by 44, then 92 by 42 for the caption.
  rect.adjust(panel->border_width_, panel->border_width_, -panel->border_width_,
              -panel->border_width_);
  DrawBevel(painter, rect, panel->bevel_inner_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect, Qt::AlignCenter | Qt::TextShowMnemonic, ToQString(panel->Caption()));
}

void TPanel::Frame::DrawBevel(QPainter& painter, QRect& rect, TBevelCut bevel) {
  if (bevel == bvNone) return;
  QColor light = palette().color(QPalette::Light);
  QColor dark = palette().color(QPalette::Dark);
  if (bevel == bvLowered) std::swap(light, dark);
  for (int i = 0; i < panel->bevel_width_; ++i) {
    if (bevel != bvSpace) {
      painter.setPen(light);
      painter.drawLine(rect.topLeft(), rect.topRight());
      painter.drawLine(rect.topLeft(), rect.bottomLeft());
      painter.setPen(dark);
      painter.drawLine(rect.bottomLeft(), rect.bottomRight());
      painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    // This also runs for bvSpace, which takes up room without drawing.
    rect.adjust(1, 1, -1, -1);
  }
}
