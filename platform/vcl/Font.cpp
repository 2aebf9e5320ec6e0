/*
 * Keeps a font's name, height, colour, style and character set, and reads them from a form
 * description. The setters store a field and then call Changed, so a listener in OnChange sees the
 * new value, even when it equals the old one. Size has no storage of its own: it is worked out
 * from the height.
 */
#include <cmath>
#include <map>

#include "platform/vcl/Controls.h"

namespace {

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
const std::map<AnsiString, TColor>& ColorNames() {
  static const std::map<AnsiString, TColor> names = {
      {"clBlack", clBlack},
      {"clMaroon", clMaroon},
      {"clGreen", clGreen},
      {"clOlive", clOlive},
      {"clNavy", clNavy},
      {"clPurple", clPurple},
      {"clTeal", clTeal},
      {"clGray", clGray},
      {"clSilver", clSilver},
      {"clRed", clRed},
      {"clLime", clLime},
      {"clYellow", clYellow},
      {"clBlue", clBlue},
      {"clFuchsia", clFuchsia},
      {"clAqua", clAqua},
      {"clWhite", clWhite},
      {"clWindow", clWindow},
      {"clWindowText", clWindowText},
      {"clHighlight", clHighlight},
      {"clHighlightText", clHighlightText},
      {"clBtnFace", clBtnFace},
      {"clBtnShadow", clBtnShadow},
      {"clGrayText", clGrayText},
      {"clBtnText", clBtnText},
      {"clBtnHighlight", clBtnHighlight},
  };
  return names;
}

constexpr int kPixelsPerInch = 96;

}  // namespace

// A colour comes as a plain number, cast unchecked, or as one of the names in the table; an
// unknown name throws EReadError.
TColor ReadColor(const TDfmValue& value) {
  if (value.kind == TDfmValue::Kind::Integer) return static_cast<TColor>(value.integer);
  auto found = ColorNames().find(value.AsIdentifier());
  if (found == ColorNames().end()) throw EReadError("Invalid property value");
  return found->second;
}

void TFont::SetName(const AnsiString& name) {
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  height_ = height;
  Changed();
}

// Height -11 gives 11 * 72 / 96 = 8.25, so 8 points; a positive height gives a negative size.
int TFont::Size() const {
  return -static_cast<int>(std::lround(height_ * 72.0 / kPixelsPerInch));
}

void TFont::SetSize(int points) {
  // 8 points become 10.67 pixels, stored as height -11, which Size reads back as 8.
  SetHeight(-static_cast<int>(std::lround(points * static_cast<double>(kPixelsPerInch) / 72.0)));
}

void TFont::SetColor(TColor color) {
  color_ = color;
  Changed();
}

void TFont::SetStyle(const TFontStyles& style) {
  style_ = style;
  Changed();
}

void TFont::SetCharset(int charset) {
  charset_ = charset;
  Changed();
}

// Copies the fields directly to notify once; OnChange is not copied, so the listener stays with
// its font.
void TFont::Assign(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  style_ = other.style_;
  charset_ = other.charset_;
  Changed();
}

bool TFont::operator==(const TFont& other) const {
  return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ &&
         style_ == other.style_ && charset_ == other.charset_;
}

bool TFont::ReadProperty(const AnsiString& property, const TDfmValue& value) {
  if (property == "Name") {
    SetName(value.AsString());
  } else if (property == "Height") {
    SetHeight(static_cast<int>(value.AsInteger()));
  } else if (property == "Size") {
    SetSize(static_cast<int>(value.AsInteger()));
  } else if (property == "Color") {
    SetColor(ReadColor(value));
  } else if (property == "Charset") {
    // The character set names an ANSI code page; text here is always UTF-8.
    SetCharset(value.kind == TDfmValue::Kind::Integer ? static_cast<int>(value.integer) : 1);
  } else if (property == "Style") {
    static const std::map<AnsiString, TFontStyle> styles = {{"fsBold", fsBold},
                                                            {"fsItalic", fsItalic},
                                                            {"fsUnderline", fsUnderline},
                                                            {"fsStrikeOut", fsStrikeOut}};
    // Collected in full first, so an unknown name throws before the font changes; the result
    // replaces the old style, and an empty set clears it.
    TFontStyles style;
    for (const AnsiString& item : value.AsSet()) {
      auto found = styles.find(item);
      if (found == styles.end()) throw EReadError("Invalid property value");
      style.insert(found->second);
    }
    SetStyle(style);
  } else {
    return false;
  }
  return true;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}
