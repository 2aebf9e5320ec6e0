/*
 * Keeps each control's own state (bounds, font, colour, visibility) and reflects it onto its
 * toolkit widget through the virtual Changed hooks. A windowed control also lays out its aligned
 * children, hands its font and colour down to those that follow their parent, and builds the
 * keyboard order. Values may be set before there is a parent; SetParent then applies them to the
 * widget and fetches what is inherited.
 */
#include "platform/vcl/Controls.h"

#include <QPalette>
#include <algorithm>

#include "platform/vcl/DfmEnum.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/ControlsWidgets.h"
#include "platform/vcl/qt/QtControl.h"

TModalResult ReadModalResult(const TDfmValue& value) {
  // A number is taken as it stands, without a check against the named results.
  if (value.kind == TDfmValue::Kind::Integer) return static_cast<TModalResult>(value.integer);
  return ReadEnum<TModalResult>(value, {{"mrNone", mrNone},
                                        {"mrOk", mrOk},
                                        {"mrCancel", mrCancel},
                                        {"mrAbort", mrAbort},
                                        {"mrRetry", mrRetry},
                                        {"mrIgnore", mrIgnore},
                                        {"mrYes", mrYes},
                                        {"mrNo", mrNo}});
}

TControl::TControl(TComponent* AOwner, std::unique_ptr<TWidgetHandle> handle)
    : TComponent(AOwner), handle_(std::move(handle)) {
  // Every write to font_ comes back through here, including those made by way of the reference
  // that Font() returns.
  font_.OnChange = [this] { FontWritten(); };
  QWidget* widget = WidgetOf(this);
  width_ = widget->width();
  height_ = widget->height();
  // Called directly and not through FontWritten, so the initial font reaches the widget while
  // ParentFont stays true.
  TControl::FontChanged();
}

TControl::~TControl() {
  font_.OnChange = nullptr;
  // parent_ is already null here if the parent was destroyed first, because ~TWinControl clears it
  // in its children.
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_ != nullptr) parent_->RemoveControl(this);
  parent_ = parent;
  QWidget* widget = WidgetOf(this);
  if (parent_ == nullptr) {
    if (widget != nullptr) {
      // Hidden first, because a widget without a parent is a window of its own.
      widget->hide();
      widget->setParent(nullptr);
    }
    return;
  }
  parent_->InsertControl(this);
  if (widget != nullptr) {
    widget->setParent(WidgetOf(parent_));
    // Qt's setParent moves the widget to (0, 0) and hides it, so geometry and visibility are
    // applied again afterwards.
    widget->setGeometry(left_, top_, width_, height_);
    widget->setVisible(visible_);
  }
  if (parent_font_) ParentFontChanged();
  if (parent_color_) ParentColorChanged();
  if (align_ != alNone) parent_->AlignControls();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  // Negative sizes become 0; a width of -5 is stored as 0.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  BoundsChanged();
  // AlignControls places its children through this method too; aligning_ keeps that from starting
  // another pass.
  if (parent_ != nullptr && align_ != alNone && !parent_->aligning_) parent_->AlignControls();
}

void TControl::BoundsChanged() {
  if (QWidget* widget = WidgetOf(this)) widget->setGeometry(left_, top_, width_, height_);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  // Runs for alNone as well: the control keeps its present bounds, but its siblings can take up
  // the space it gave back.
  if (parent_ != nullptr) parent_->AlignControls();
}

void TControl::SetCaption(const AnsiString& caption) {
  caption_ = caption;
  CaptionChanged();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (QWidget* widget = WidgetOf(this)) widget->setEnabled(enabled);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  if (parent_ == nullptr) return;  // a parentless child widget would become a window
  if (QWidget* widget = WidgetOf(this)) widget->setVisible(visible_);
  // A hidden control takes no part in the layout, so the others close the gap or make room again.
  if (align_ != alNone) parent_->AlignControls();
}

bool TControl::Showing() const {
  QWidget* widget = WidgetOf(this);
  return widget != nullptr && widget->isVisible();
}

void TControl::SetParentFont(bool parent_font) {
  parent_font_ = parent_font;
  // Without a parent only the flag is stored, and SetParent copies the font later. Clearing the
  // flag leaves the current font in place.
  if (parent_font_ && parent_ != nullptr) ParentFontChanged();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  // An explicit colour ends the inheritance, even if it equals the parent's.
  parent_color_ = false;
  ColorChanged();
}

void TControl::SetParentColor(bool parent_color) {
  parent_color_ = parent_color;
  if (parent_color_ && parent_ != nullptr) ParentColorChanged();
}

TForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  // The topmost control may be something other than a form, as in a panel that has no parent yet;
  // the cast then gives nullptr. A form called on itself returns itself.
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

void TControl::FontWritten() {
  // Own writes and copies from the parent both arrive here; applying_parent_font_ tells them
  // apart, so that only an own write ends the inheritance.
  if (!applying_parent_font_) parent_font_ = false;
  FontChanged();
}

void TControl::FontChanged() {
  QWidget* widget = WidgetOf(this);
  if (widget == nullptr) return;
  widget->setFont(ToQFont(font_));
  QPalette palette = widget->palette();
  QColor text = ToQColor(font_.Color());
  // The disabled group keeps the style's grey, so that a disabled control's
  // text reads as disabled whatever its font colour.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(group, role, text);
    }
  }
  widget->setPalette(palette);
}

void TControl::ColorChanged() {
  QWidget* widget = WidgetOf(this);
  if (widget == nullptr) return;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(color_));
  widget->setPalette(palette);
}

void TControl::ParentFontChanged() {
  applying_parent_font_ = true;
  // Assign reports through OnChange, which leads to FontWritten and on to FontChanged. Callers
  // make sure that parent_ is set.
  font_.Assign(parent_->font_);
  applying_parent_font_ = false;
}

void TControl::ParentColorChanged() {
  // Written straight to the field, because SetColor would clear parent_color_.
  color_ = parent_->color_;
  ColorChanged();
}

bool TControl::ReadProperty(const AnsiString& name, const TDfmValue& value,
                            TPropertyReader& reader) {
  // Evaluated only in the branch that needs it, so a value of another kind raises no error for the
  // properties that are not integers.
  auto integer = [&value] { return static_cast<int>(value.AsInteger()); };
  if (name == "Left") {
    SetLeft(integer());
  } else if (name == "Top") {
    SetTop(integer());
  } else if (name == "Width") {
    SetWidth(integer());
  } else if (name == "Height") {
    SetHeight(integer());
  } else if (name == "Align") {
    SetAlign(ReadEnum<TAlign>(value, {{"alNone", alNone},
                                      {"alTop", alTop},
                                      {"alBottom", alBottom},
                                      {"alLeft", alLeft},
                                      {"alRight", alRight},
                                      {"alClient", alClient}}));
  } else if (name == "Caption") {
    SetCaption(value.AsString());
  } else if (name == "Enabled") {
    SetEnabled(value.AsBoolean());
  } else if (name == "Visible") {
    SetVisible(value.AsBoolean());
  } else if (name == "Color") {
    SetColor(ReadColor(value));
  } else if (name == "ParentColor") {
    SetParentColor(value.AsBoolean());
  } else if (name == "ParentFont") {
    SetParentFont(value.AsBoolean());
  } else if (name.rfind("Font.", 0) == 0) {
    // Drops the five characters of the prefix: "Font.Height" is passed on as "Height".
    return font_.ReadProperty(name.substr(5), value);
  } else {
    return TComponent::ReadProperty(name, value, reader);
  }
  return true;
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* control = dynamic_cast<TWinControl*>(parent)) {
    SetParent(control);
  } else {
    // Reached for a null parent as well as for one that cannot hold controls; the base version
    // raises EReadError.
    TComponent::SetParentComponent(parent);
  }
}

TWinControl::TWinControl(TComponent* AOwner, std::unique_ptr<TWidgetHandle> handle)
    : TControl(AOwner, std::move(handle)), resize_watch_(std::make_unique<ResizeWatch>(this)) {
  WidgetOf(this)->installEventFilter(resize_watch_.get());
}

TWinControl::~TWinControl() {
  // resize_watch_ is destroyed before the widget handle, which belongs to the base class, so the
  // filter comes off while both still exist.
  if (QWidget* widget = WidgetOf(this)) widget->removeEventFilter(resize_watch_.get());
  // The children outlive this part of the object when the owner destroys
  // them later; they must not reach back into it.
  for (TControl* control : controls_) control->parent_ = nullptr;
  controls_.clear();
}

void TWinControl::SetTabOrder(int tab_order) {
  tab_order_ = tab_order;
  // Relinks the whole form. With no form above it, the control only stores the number.
  if (TForm* form = ParentForm()) form->ApplyTabOrder();
}

void TWinControl::SetTabStop(bool tab_stop) {
  tab_stop_ = tab_stop;
  if (QWidget* widget = WidgetOf(this)) {
    // Without a tab stop the control can still take the focus by a click.
    widget->setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TWinControl::SetFocus() {
  if (QWidget* widget = WidgetOf(this)) widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  QWidget* widget = WidgetOf(this);
  return widget != nullptr && widget->hasFocus();
}

// Each pass cuts its strip from what the earlier ones left, and within a pass the order of
// insertion decides. In a 200 x 100 area, an alTop child 20 high gets (0, 0, 200, 20), an alLeft
// child 50 wide gets (0, 20, 50, 80) and an alClient child gets (50, 20, 150, 80).
void TWinControl::AlignControls() {
  if (aligning_) return;
  aligning_ = true;
  TRect rect = AlignRect();
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* control : controls_) {
      if (control->Align() != pass || !control->Visible()) continue;
      switch (pass) {
        case alTop:
          control->SetBounds(rect.Left, rect.Top, rect.Width(), control->Height());
          // The height is read again after placing, so the strip matches what SetBounds really
          // stored.
          rect.Top += control->Height();
          break;
        case alBottom:
          rect.Bottom -= control->Height();
          control->SetBounds(rect.Left, rect.Bottom, rect.Width(), control->Height());
          break;
        case alLeft:
          control->SetBounds(rect.Left, rect.Top, control->Width(), rect.Height());
          rect.Left += control->Width();
          break;
        case alRight:
          rect.Right -= control->Width();
          control->SetBounds(rect.Right, rect.Top, control->Width(), rect.Height());
          break;
        default:
          // The rectangle is not reduced here, so several alClient children all get the same area.
          control->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
          break;
      }
    }
  }
  aligning_ = false;
}

TRect TWinControl::AlignRect() const {
  return TRect{0, 0, ClientWidth(), ClientHeight()};
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  // A child that follows its parent runs its own FontChanged in turn, so the font travels down the
  // tree and stops at controls with a font of their own.
  for (TControl* control : controls_) {
    if (control->ParentFont()) control->ParentFontChanged();
  }
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* control : controls_) {
    if (control->ParentColor()) control->ParentColorChanged();
  }
}

void TWinControl::AppendInTabOrder(std::vector<TWinControl*>& chain) const {
  std::vector<TWinControl*> order;
  for (TControl* control : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(control)) order.push_back(win);
  }
  std::stable_sort(order.begin(), order.end(), [](TWinControl* a, TWinControl* b) {
    // As unsigned, the default -1 is the largest value and sorts last: 2, -1, 0 becomes 0, 2, -1.
    // The stable sort leaves equal numbers in order of insertion.
    return static_cast<unsigned>(a->tab_order_) < static_cast<unsigned>(b->tab_order_);
  });
  for (TWinControl* control : order) {
    chain.push_back(control);
    control->AppendInTabOrder(chain);
  }
}

// A container's children follow it in the chain, ahead of the controls that
// come after it, so that Tab walks into a panel before it moves on.
void TWinControl::ApplyTabOrder() {
  std::vector<TWinControl*> chain;
  AppendInTabOrder(chain);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(WidgetOf(chain[i - 1]), WidgetOf(chain[i]));
  }
}

TWinControl* TWinControl::FirstTabStop() const {
  std::vector<TWinControl*> chain;
  AppendInTabOrder(chain);
  for (TWinControl* control : chain) {
    QWidget* widget = WidgetOf(control);
    // Visibility and enabling are judged relative to this control, so a stop is found even while
    // this control itself is not yet shown.
    if (control->TabStop() && widget != nullptr && widget->isVisibleTo(WidgetOf(this)) &&
        widget->isEnabledTo(WidgetOf(this))) {
      return control;
    }
  }
  return nullptr;
}

bool TWinControl::ReadProperty(const AnsiString& name, const TDfmValue& value,
                               TPropertyReader& reader) {
  if (name == "TabOrder") {
    SetTabOrder(static_cast<int>(value.AsInteger()));
  } else if (name == "TabStop") {
    SetTabStop(value.AsBoolean());
  } else if (name == "ClientWidth") {
    SetClientWidth(static_cast<int>(value.AsInteger()));
  } else if (name == "ClientHeight") {
    SetClientHeight(static_cast<int>(value.AsInteger()));
  } else {
    return TControl::ReadProperty(name, value, reader);
  }
  return true;
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control) {
  // Leaves the control's parent_ alone; SetParent overwrites it, and in ~TControl it no longer
  // matters.
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TWinControl::WidgetResized() {
  QWidget* widget = WidgetOf(this);
  if (widget == nullptr) return;
  // The widget already has this size, so the fields are written directly; SetBounds would push the
  // stored geometry back onto it.
  width_ = widget->width();
  height_ = widget->height();
  AlignControls();
}
