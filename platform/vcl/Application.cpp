#include <QCoreApplication>
#include <QWidget>

#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/FormsWidgets.h"
#include "platform/vcl/qt/QtControl.h"

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), impl_(std::make_unique<Impl>(this)) {
  title_ = FromQString(QCoreApplication::applicationName());
}

TApplication::~TApplication() {
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* form = dynamic_cast<TForm*>(Components(i))) {
      if (QWidget* window = WidgetOf(form)) window->hide();
    }
  }
}

void TApplication::Run() {
  if (main_form_ != nullptr) {
    if (show_command_ == SW_SHOWMINNOACTIVE) {
      main_form_->ShowMinimizedUntilRestored();
    } else {
      if (show_command_ == SW_SHOWMAXIMIZED) main_form_->SetWindowState(wsMaximized);
      main_form_->Show();
    }
  }
  do {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  } while (!terminated_);
}

void TApplication::Terminate() {
  impl_->PostQuitRequest();
}

bool TApplication::ModalLoop(const std::function<bool()>& finished) {
  for (;;) {
    if (finished()) return true;
    if (terminated_) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void TApplication::Dispatch(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    HandleException(nullptr);
  }
}

void TApplication::HandleException(TObject*) {
  try {
    throw;
  } catch (const EAbort&) {
    // The silent exception.
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    ShowException(Exception(e.what()));
  } catch (...) {
    ShowException(Exception("Unknown exception"));
  }
}

void TApplication::ShowException(const Exception& exception) {
  MessageBox(ExceptionBoxText(exception.Message()), title_, MB_OK | MB_ICONSTOP);
}

// The application object's rule: a full stop only after a byte that sorts
// above "." (a letter, a digit, "?", ":"), so that a message that ends in
// "!", ")", a quote mark or a blank stays as written. The start-up failure
// box, the runtime's report of a failure that left the program block, has a
// rule of its own (StartupFailureText); the two boxes come from different
// layers and each keeps its own.
AnsiString ExceptionBoxText(const AnsiString& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}
