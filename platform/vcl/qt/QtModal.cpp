/*
 * Shows a window modally by running the application's loop between saving and restoring the active
 * window and focus. ExecModal builds on RunModal by turning the dialog's finished signal into the
 * flag that the loop's condition reads.
 */
#include <QApplication>
#include <QPointer>

#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/QtModal.h"

bool RunModal(QWidget& window, const std::function<bool()>& finished,
              const std::function<void()>& show) {
  // Either widget may be deleted while the loop runs; the guarded pointers then read as null.
  QPointer<QWidget> active = QApplication::activeWindow();
  QPointer<QWidget> focus = QApplication::focusWidget();
  window.setWindowModality(Qt::ApplicationModal);
  bool ended = true;
  try {
    if (show) {
      show();
    } else {
      window.show();
    }
    window.activateWindow();
    ended = Application->ModalLoop(finished);
  } catch (...) {
    window.hide();
    window.setWindowModality(Qt::NonModal);
    throw;
  }
  // Hidden first, because Qt ignores a modality change on a visible window.
  window.hide();
  window.setWindowModality(Qt::NonModal);
  if (active != nullptr) active->activateWindow();
  if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
  return ended;
}

int ExecModal(QDialog& dialog) {
  bool done = false;
  int result = QDialog::Rejected;
  auto connection = QObject::connect(&dialog, &QDialog::finished, [&](int r) {
    done = true;
    result = r;
  });
  bool ended = RunModal(dialog, [&done] { return done; });
  QObject::disconnect(connection);
  return ended ? result : static_cast<int>(QDialog::Rejected);
}
