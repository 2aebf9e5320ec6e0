#include <QPainter>

#include "platform/vcl/DfmEnum.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/qt/QtControl.h"

namespace {

const TRegisterComponentClass<TPanel> registerPanel("TPanel");

TBevelCut ReadBevel(const TDfmValue& value) {
  return ReadEnum<TBevelCut>(
      value,
      {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}});
}

}  // namespace

// Paints the bevels the Windows way: light top-left and dark bottom-right
// for a raised bevel, the other way round for a lowered one.
struct TPanel::Frame : QWidget {
  explicit Frame(TPanel* p) : panel(p) { setAutoFillBackground(true); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect rect = this->rect();
    DrawBevel(painter, rect, panel->bevel_outer_);
    rect.adjust(panel->border_width_, panel->border_width_, -panel->border_width_,
                -panel->border_width_);
    DrawBevel(painter, rect, panel->bevel_inner_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextShowMnemonic, ToQString(panel->Caption()));
  }

  void DrawBevel(QPainter& painter, QRect& rect, TBevelCut bevel) {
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
      rect.adjust(1, 1, -1, -1);
    }
  }

  TPanel* panel;
};

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, MakeHandle(new Frame(this))) {
  SetTabStop(false);
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  bevel_inner_ = bevel;
  Changed();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevel_outer_ = bevel;
  Changed();
}

void TPanel::SetBevelWidth(int width) {
  bevel_width_ = width;
  Changed();
}

void TPanel::SetBorderWidth(int width) {
  border_width_ = width;
  Changed();
}

void TPanel::Changed() {
  AlignControls();
  WidgetOf(this)->update();
}

void TPanel::CaptionChanged() {
  WidgetOf(this)->update();
}

TRect TPanel::AlignRect() const {
  int inset = border_width_;
  if (bevel_outer_ != bvNone) inset += bevel_width_;
  if (bevel_inner_ != bvNone) inset += bevel_width_;
  TRect rect = TWinControl::AlignRect();
  return TRect{rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
}

bool TPanel::ReadProperty(const AnsiString& name, const TDfmValue& value, TPropertyReader& reader) {
  if (name == "BevelInner") {
    SetBevelInner(ReadBevel(value));
  } else if (name == "BevelOuter") {
    SetBevelOuter(ReadBevel(value));
  } else if (name == "BevelWidth") {
    SetBevelWidth(static_cast<int>(value.AsInteger()));
  } else if (name == "BorderWidth") {
    SetBorderWidth(static_cast<int>(value.AsInteger()));
  } else {
    return TWinControl::ReadProperty(name, value, reader);
  }
  return true;
}
