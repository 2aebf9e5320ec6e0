#include "platform/vcl/DBLogDlg.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/QtControl.h"
#include "platform/vcl/qt/QtModal.h"

namespace {

// The dialog runs through the application object's modal loop, so it needs
// both the toolkit's widgets and the application object.
bool GuiRunning() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
         Application != nullptr;
}

}  // namespace

bool LoginDialog(const AnsiString& DatabaseName, AnsiString& UserName, AnsiString& Password) {
  if (!GuiRunning()) return true;

  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Database Login"));
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

  auto* database = new QLabel(ToQString(DatabaseName));
  database->setObjectName(QStringLiteral("database"));
  database->setTextFormat(Qt::PlainText);
  auto* user = new QLineEdit(ToQString(UserName));
  user->setObjectName(QStringLiteral("userName"));
  auto* secret = new QLineEdit;
  secret->setObjectName(QStringLiteral("password"));
  secret->setEchoMode(QLineEdit::Password);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Database:"), database);
  fields->addRow(QStringLiteral("&User Name:"), user);
  fields->addRow(QStringLiteral("&Password:"), secret);

  // Plain buttons: the standard ones would carry the style's icons, which
  // no other box of the program shows.
  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(new QPushButton(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(fields);
  layout->addWidget(buttons);

  // The user name is usually known; the password is what is asked for.
  (UserName.empty() ? user : secret)->setFocus(Qt::OtherFocusReason);

  dialog.adjustSize();
  CentreOnScreen(dialog);

  if (ExecModal(dialog) != QDialog::Accepted) return false;
  UserName = FromQString(user->text());
  Password = FromQString(secret->text());
  return true;
}
