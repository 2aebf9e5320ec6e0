/*
 * Turns Qt events of a form's window into calls on the form and its buttons, and a posted event
 * into the application's termination flag. Closing and button clicks go through the application's
 * Dispatch, while window state changes reach the form directly.
 */
#include "platform/vcl/qt/FormsWidgets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/vcl/StdCtrls.h"

namespace {

const QEvent::Type kQuitRequest = static_cast<QEvent::Type>(QEvent::User + 0x5C1);

// The enabled, visible button of `control` or below it for which `wanted`
// holds; nullptr if none.
TButton* FindButton(TWinControl* control, bool (TButton::*wanted)() const) {
  // The search goes depth first in control order, so a match inside a container wins over a later
  // sibling.
  for (int i = 0; i < control->ControlCount(); ++i) {
    TControl* child = control->Controls(i);
    if (auto* button = dynamic_cast<TButton*>(child)) {
      if ((button->*wanted)() && button->Enabled() && button->Showing()) return button;
    }
    if (auto* container = dynamic_cast<TWinControl*>(child)) {
      if (TButton* found = FindButton(container, wanted)) return found;
    }
  }
  return nullptr;
}

}  // namespace

void TForm::Window::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from hiding the window itself; what happens is left to the form's
  // Close.
  event->ignore();
  Application->Dispatch([this] { form->Close(); });
}

void TForm::Window::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) form->WindowStateChanged();
}

void TForm::Window::keyPressEvent(QKeyEvent* event) {
  TButton* button = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    button = FindButton(form, &TButton::Default);
  } else if (event->key() == Qt::Key_Escape) {
    button = FindButton(form, &TButton::Cancel);
  }
  if (button == nullptr) {
    // The base class ignores keys it does not handle.
    QWidget::keyPressEvent(event);
    return;
  }
  Application->Dispatch([button] { button->Click(); });
}

void TApplication::Impl::PostQuitRequest() {
  // The event queue takes ownership of the event and deletes it after delivery.
  QCoreApplication::postEvent(this, new QEvent(kQuitRequest));
}

bool TApplication::Impl::event(QEvent* event) {
  if (event->type() != kQuitRequest) return QObject::event(event);
  application->terminated_ = true;
  return true;
}
