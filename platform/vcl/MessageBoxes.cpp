/*
 * Shows a modal Qt box for a set of MB_* flags and turns the button pressed back into an ID*
 * answer. The choices and the buttons made from them stand in two vectors in the same order, so
 * the index of the clicked button finds its answer.
 */
#include <QMessageBox>
#include <QPushButton>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/QtControl.h"
#include "platform/vcl/qt/QtModal.h"

namespace {

// Looks only at the icon bits: MB_YESNO | MB_ICONQUESTION gives Question here, while BoxButtons
// reads the other half.
QMessageBox::Icon BoxIcon(int flags) {
  switch (flags & 0xF0) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

struct Choice {
  const char* text;
  int answer;
};

// Must not return an empty list, since the caller takes front() and back() of the buttons made
// from it.
std::vector<Choice> BoxButtons(int flags) {
  switch (flags & 0x0F) {
    case MB_OKCANCEL:
      return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_YESNO:
      return {{"&Yes", IDYES}, {"&No", IDNO}};
    default:
      return {{"OK", IDOK}};
  }
}

}  // namespace

int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags) {
  QMessageBox box;
  box.setWindowTitle(ToQString(Caption.empty() ? title_ : Caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(Text));
  box.setIcon(BoxIcon(Flags));
  std::vector<Choice> choices = BoxButtons(Flags);
  std::vector<QPushButton*> buttons;
  for (const Choice& choice : choices) {
    buttons.push_back(box.addButton(QString::fromUtf8(choice.text), QMessageBox::AcceptRole));
  }
  // The first button is the default; the last one answers Escape and the
  // close box (with one button, that is the same button).
  box.setDefaultButton(buttons.front());
  box.setEscapeButton(buttons.back());
  ExecModal(box);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return choices[i].answer;
  }
  // Reached when no listed button was recorded as clicked; MB_OKCANCEL then gives IDCANCEL.
  return choices.back().answer;
}

void ShowMessage(const AnsiString& Msg) {
  Application->MessageBox(Msg, AnsiString(), MB_OK);
}
