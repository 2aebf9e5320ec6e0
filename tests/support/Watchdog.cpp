/*
 * Ends waits that overrun, driven by a QTimer. Bark can therefore run only while the waiting code
 * keeps an event loop going on this thread. The first bark records the failure, and each bark
 * before the aborting one tries to end the wait.
 */
#include "Watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "GuiTest.h"
#include "platform/vcl/Forms.h"

namespace corvelle_test {

namespace {

constexpr int kRepeatMs = 1000;
// With the default 30 s, the barks at about 30 to 39 s end windows, and the eleventh, at 40 s,
// aborts.
constexpr int kBarksBeforeAbort = 10;

// Dialogs (message boxes among them) end their loop when rejected; the
// application's own modal windows end when terminated.
void EndModalWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !window->isModal()) continue;
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
      dialog->reject();
    } else {
      window->close();
    }
  }
  if (Application != nullptr) Application->Terminate();
}

}  // namespace

Watchdog::Watchdog(std::string awaited, int seconds)
    : awaited_(std::move(awaited)), seconds_(seconds), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Bark(); });
  timer_->start(seconds * 1000);
}

Watchdog::~Watchdog() = default;

void Watchdog::Bark() {
  if (barks_ == 0) {
    ADD_FAILURE() << "gave up after " << seconds_ << " s waiting for " << awaited_
                  << "; on the screen: " << WindowsOnTheScreen();
    // Shortens the interval from the full deadline to one second.
    timer_->start(kRepeatMs);
  } else if (barks_ == kBarksBeforeAbort) {
    std::fprintf(stderr, "still waiting for %s after ending it; aborting\n", awaited_.c_str());
    std::abort();
  }
  // Counted first, because ending a window can run handlers whose own event loop brings the next
  // bark.
  ++barks_;
  EndModalWindows();
}

// One modal box gives, for example, "Fix" (modal) saying "Done"; further windows follow after a
// comma.
std::string WindowsOnTheScreen() {
  std::string list;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (!list.empty()) list += ", ";
    list += "\"" + Caption(window) + "\"";
    if (window->isModal()) list += " (modal)";
    const std::string text = BoxText(window);
    if (!text.empty()) list += " saying \"" + text + "\"";
  }
  return list.empty() ? "no window" : list;
}

}  // namespace corvelle_test
