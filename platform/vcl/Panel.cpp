/*
 * Implements a panel whose bevels and border take space from the area its controls are aligned in.
 * The setters, also used by ReadProperty for stored values, save the new value and go through
 * Changed, which aligns the controls again and repaints. AlignRect works out the area that
 * remains.
 */
#include "platform/vcl/DfmEnum.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/qt/ExtCtrlsWidgets.h"
#include "platform/vcl/qt/QtControl.h"

namespace {

const TRegisterComponentClass<TPanel> registerPanel("TPanel");

TBevelCut ReadBevel(const TDfmValue& value) {
  return ReadEnum<TBevelCut>(
      value,
      {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}});
}

}  // namespace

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

// The caption takes no part in AlignRect, so a repaint is enough and the controls need no new
// alignment.
void TPanel::CaptionChanged() {
  WidgetOf(this)->update();
}

// A border width of 2, a bevel width of 1 and two bevels other than bvNone give an inset of 2 + 1
// + 1 = 4 on each side. bvSpace takes room like the others.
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
