#include "platform/vcl/Program.h"

#include <QApplication>
#include <QMessageBox>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/vcl/DisplayProbe.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/QtControl.h"
#include "platform/win/CommandLine.h"

int ExitCode = 0;

namespace {

// No display to show anything on, not even the start-up failure box.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int ShowCommandFromEnvironment() {
  const char* text = std::getenv("CORVELLE_SHOW_COMMAND");
  if (text == nullptr || *text == '\0') return SW_SHOWDEFAULT;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  return *end == '\0' ? static_cast<int>(value) : SW_SHOWDEFAULT;
}

AnsiString ModuleName() {
  const AnsiString program = win::ParamStr(0);
  if (program.empty()) return "corvelle";
  return std::filesystem::path(program).filename().string();
}

void ShowStartupFailure(const AnsiString& className, const AnsiString& message,
                        const void* address) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                  ToQString(StartupFailureText(className, ModuleName(), address, message)));
  box.setTextFormat(Qt::PlainText);
  // A plain button like every other box's: the standard one carries the
  // style's icon.
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  // Task-modal: the program's windows take no input while it is open. The
  // application object's loop may have ended already, so Qt's own runs it.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

struct TGuiSession::Impl {
  std::unique_ptr<QApplication> toolkit;
};

TGuiSession::TGuiSession(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  win::SetCommandLine(argc, argv);
  if (QCoreApplication::instance() == nullptr) {
    const DisplayProbe display(argc, argv);
    if (!display.Failure().empty()) throw NoDisplay(display.Failure());
    impl_->toolkit = std::make_unique<QApplication>(argc, argv);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  Application = new TApplication(nullptr);
  Application->SetShowCommand(ShowCommandFromEnvironment());
}

TGuiSession::~TGuiSession() {
  delete Application;
  Application = nullptr;
}

AnsiString StartupFailureText(const AnsiString& className, const AnsiString& module,
                              const void* address, const AnsiString& message) {
  char where[32];
  std::snprintf(where, sizeof where, "%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(address));
  AnsiString text =
      "Exception " + className + " in module " + module + " at " + where + ".\n" + message;
  // Not the error box's rule (ExceptionBoxText): this is the runtime's report
  // of the failure, which ends every message with a full stop unless it has
  // one already ("!" and ")" included); the error box leaves other final
  // punctuation as it is.
  if (!message.empty() && message.back() != '.') text += ".";
  return text;
}

int RunProgram(int argc, char* argv[], const std::function<void()>& block) {
  std::unique_ptr<TGuiSession> session;
  try {
    session = std::make_unique<TGuiSession>(argc, argv);
  } catch (const NoDisplay& e) {
    // Standard error is all that a user without a display can see.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  // The exception carries no code address; the block's entry stands in.
  const void* address = reinterpret_cast<const void*>(&RunProgram);
  try {
    block();
  } catch (const Exception& e) {
    ShowStartupFailure(e.ClassName(), e.Message(), address);
    return 1;
  } catch (const std::exception& e) {
    ShowStartupFailure("Exception", e.what(), address);
    return 1;
  }
  return ExitCode;
}
