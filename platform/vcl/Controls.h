// Visual controls: colours, fonts, the control and the windowed control that
// holds other controls. The toolkit's widget stays behind TWidgetHandle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/vcl/Classes.h"

// A colour word: red in the lowest byte, then green, then blue; a high byte
// of 0xFF names a system colour by its index instead.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;

// A colour as a form description writes it: a name such as clBtnFace or a
// number. EReadError for an unknown name.
TColor ReadColor(const TDfmValue& value);

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = std::set<TFontStyle>;

// A font as the form descriptions give it. Height < 0 is the character height
// in pixels at 96 pixels per inch; the family falls back to the nearest
// installed sans font when it is not installed.
class TFont {
 public:
  const AnsiString& Name() const { return name_; }
  void SetName(const AnsiString& name);
  int Height() const { return height_; }
  void SetHeight(int height);
  int Size() const;  // in points
  void SetSize(int points);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const TFontStyles& Style() const { return style_; }
  void SetStyle(const TFontStyles& style);
  int Charset() const { return charset_; }
  void SetCharset(int charset);

  void Assign(const TFont& other);
  bool operator==(const TFont& other) const;

  // `property` is the part after "Font."; false when it is no font property.
  bool ReadProperty(const AnsiString& property, const TDfmValue& value);

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void Changed();

  AnsiString name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  TFontStyles style_;
  int charset_ = 1;  // DEFAULT_CHARSET
};

// What closes a modal form: the button that was pressed, or mrNone while it
// stays open.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// TModalResult is read from a description by these names.
TModalResult ReadModalResult(const TDfmValue& value);

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

// The toolkit's widget behind a control; only the platform's implementation
// files see inside it (platform/vcl/qt/QtControl.h).
struct TWidgetHandle;

class TWinControl;
class TForm;

class TControl : public TComponent {
 public:
  ~TControl() override;

  AnsiString ClassName() const override { return "TControl"; }

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& caption);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Visible is the control's own setting; Showing says whether it is on the
  // screen, which also needs every parent to be visible.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Showing() const;

  // The font in use; writing it (or one of its parts) clears ParentFont.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { font_.Assign(font); }
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool parent_font);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool parent_color);

  // The form this control stands on, or nullptr.
  TForm* ParentForm() const;

  TWidgetHandle* Handle() const { return handle_.get(); }

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;
  void SetParentComponent(TComponent* parent) override;

 protected:
  // `handle` holds the widget that shows this control; the control owns it.
  TControl(TComponent* AOwner, std::unique_ptr<TWidgetHandle> handle);

  // Hooks for the widget kinds: each reflects one change onto the widget.
  virtual void CaptionChanged() {}
  virtual void VisibleChanged();
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void BoundsChanged();

  // The parent's font and colour reached this control.
  void ParentFontChanged();
  void ParentColorChanged();

 private:
  friend class TWinControl;
  void FontWritten();

  std::unique_ptr<TWidgetHandle> handle_;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  AnsiString caption_;
  bool enabled_ = true;
  bool visible_ = true;
  TFont font_;
  bool parent_font_ = true;
  bool applying_parent_font_ = false;
  TColor color_ = clBtnFace;
  bool parent_color_ = true;
};

// A control that can hold other controls and take the keyboard focus.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  AnsiString ClassName() const override { return "TWinControl"; }

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }

  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int tab_order);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool tab_stop);

  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int width) { SetWidth(width); }
  void SetClientHeight(int height) { SetHeight(height); }

  void SetFocus();
  bool Focused() const;

  // Places the aligned children within the client area.
  void AlignControls();

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;

 protected:
  // For subclasses that bring their own widget (built in a private .cpp).
  TWinControl(TComponent* AOwner, std::unique_ptr<TWidgetHandle> handle);

  // The area that aligned children share; a panel leaves room for its bevels.
  virtual TRect AlignRect() const;
  void FontChanged() override;
  void ColorChanged() override;
  // The keyboard order of the controls inside this one follows TabOrder,
  // depth first: each control, then the controls it holds.
  void ApplyTabOrder();
  // The first control in that order that takes the keyboard from Tab and
  // can have it now (visible and enabled); nullptr if none.
  TWinControl* FirstTabStop() const;

 private:
  friend class TControl;
  void WidgetResized();
  void AppendInTabOrder(std::vector<TWinControl*>& chain) const;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::vector<TControl*> controls_;
  int tab_order_ = -1;
  bool tab_stop_ = true;
  bool aligning_ = false;
  struct ResizeWatch;
  std::unique_ptr<ResizeWatch> resize_watch_;
};
