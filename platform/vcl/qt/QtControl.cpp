#include "platform/vcl/qt/QtControl.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <map>
#include <tuple>

namespace {

// The palette entry that stands for a system colour; the window text for
// those without one of their own.
QPalette::ColorRole SystemColorRole(TColor color) {
  switch (color) {
    case clWindow:
      return QPalette::Base;
    case clHighlight:
      return QPalette::Highlight;
    case clHighlightText:
      return QPalette::HighlightedText;
    case clBtnFace:
      return QPalette::Button;
    case clBtnShadow:
      return QPalette::Dark;
    case clGrayText:
      return QPalette::PlaceholderText;
    case clBtnText:
      return QPalette::ButtonText;
    case clBtnHighlight:
      return QPalette::Light;
    default:
      return QPalette::WindowText;
  }
}

}  // namespace

QColor ToQColor(TColor color) {
  if ((color & clSystemColor) == clSystemColor) {
    // The index in the lowest byte names the colour.
    return QApplication::palette().color(SystemColorRole(clSystemColor | (color & 0xFF)));
  }
  auto word = static_cast<std::uint32_t>(color);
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

void CentreOnScreen(QWidget& window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect area = screen->availableGeometry();
  window.move(area.x() + (area.width() - window.width()) / 2,
              area.y() + (area.height() - window.height()) / 2);
}
