// Private to the implementation files of platform/vcl: modal display
// through the application object's own modal loop, so that termination ends
// it like any other.
#pragma once

#include <QDialog>
#include <functional>

// Shows `window` application-modal (the other windows take no input; `show`
// makes it visible, plain show() when empty), runs
// the application's modal loop until `finished` returns true or the
// application terminates, hides the window and gives the focus back to the
// window and control that had it. False when termination ended it.
bool RunModal(QWidget& window, const std::function<bool()>& finished,
              const std::function<void()>& show = {});

// RunModal for a dialog: its result, or QDialog::Rejected when the
// application terminated first.
int ExecModal(QDialog& dialog);
