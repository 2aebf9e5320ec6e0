#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/vcl/QtControl.h"

namespace {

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

QPalette::ColorRole SystemColorRole(int index) {
  switch (index) {
    case 5:
      return QPalette::Base;
    case 13:
      return QPalette::Highlight;
    case 14:
      return QPalette::HighlightedText;
    case 15:
      return QPalette::Button;
    case 16:
      return QPalette::Dark;
    case 17:
      return QPalette::PlaceholderText;
    case 18:
      return QPalette::ButtonText;
    case 20:
      return QPalette::Light;
    default:
      return QPalette::WindowText;
  }
}

constexpr int kPixelsPerInch = 96;

}  // namespace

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

int TFont::Size() const {
  return -static_cast<int>(std::lround(height_ * 72.0 / kPixelsPerInch));
}

void TFont::SetSize(int points) {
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

QColor ToQColor(TColor color) {
  auto word = static_cast<std::uint32_t>(color);
  if ((word & 0xFF000000u) == 0xFF000000u) {
    return QApplication::palette().color(SystemColorRole(static_cast<int>(word & 0xFFu)));
  }
  return QColor(static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
                static_cast<int>((word >> 16) & 0xFF));
}

namespace {

QFont ResolveFont(const TFont& font) {
  QFont result;
  QString family = ToQString(font.Name());
  if (QFontDatabase::hasFamily(family)) {
    result.setFamily(family);
  } else {
    // The Windows bitmap fonts are not installed here: let fontconfig pick
    // its nearest sans face.
    result.setFamily(QStringLiteral("Sans Serif"));
  }
  result.setStyleHint(QFont::SansSerif);
  // A negative height is the character height without internal leading,
  // which is Qt's pixel size; a positive one includes the leading.
  int pixels = font.Height() < 0 ? -font.Height() : std::max(1, font.Height() * 7 / 8);
  result.setPixelSize(pixels);
  result.setBold(font.Style().count(fsBold) != 0);
  result.setItalic(font.Style().count(fsItalic) != 0);
  result.setUnderline(font.Style().count(fsUnderline) != 0);
  result.setStrikeOut(font.Style().count(fsStrikeOut) != 0);
  return result;
}

// What the Qt font depends on; colour and character set do not enter it.
using FontDescription = std::tuple<AnsiString, int, TFontStyles>;

// Looking a family up has fontconfig substitute the name anew each time, and
// a form sets its font property by property on every control, so that a
// start-up would spend milliseconds on the one "MS Sans Serif". Each
// description is resolved once per application object, and the controls that
// share it share the one font. The fonts go with the application object that
// made them; the cache is no static object, because an application object
// may itself be one and end after it.
std::map<FontDescription, QFont>* resolved_fonts = nullptr;

void ForgetResolvedFonts() {
  delete resolved_fonts;
  resolved_fonts = nullptr;
}

}  // namespace

QFont ToQFont(const TFont& font) {
  if (resolved_fonts == nullptr) {
    resolved_fonts = new std::map<FontDescription, QFont>;
    qAddPostRoutine(ForgetResolvedFonts);
  }
  FontDescription description{font.Name(), font.Height(), font.Style()};
  auto found = resolved_fonts->find(description);
  if (found != resolved_fonts->end()) return found->second;
  return resolved_fonts->emplace(std::move(description), ResolveFont(font)).first->second;
}

QString ToQString(const AnsiString& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

AnsiString FromQString(const QString& text) {
  return text.toUtf8().toStdString();
}
