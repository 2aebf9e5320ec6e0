// Support for GUI tests on the offscreen platform: modal windows answered
// from a timer, waiting with the event loop running, and a fixture that gives
// each test a fresh application object.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Watchdog.h"
#include "platform/vcl/Program.h"

namespace corvelle_test {

// What a modal window showed when it was answered.
struct SeenModal {
  std::string caption;
  std::string text;  // a message box's text; empty for other windows
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::string> buttons;  // a message box's button texts
  bool mainWindowVisible = false;    // was Application's main form on the screen?
  bool buttonIcons = false;          // does any of its buttons carry an icon?
  bool centred = false;              // in the middle of the screen's available area?
};

using Answer = std::function<void(QWidget* modal)>;

// Answers: Enter on the modal window; Escape; its close box; the button
// whose text (without "&") is `text`, clicked with the mouse.
void PressEnter(QWidget* modal);
void PressEscape(QWidget* modal);
void CloseWindow(QWidget* modal);
Answer ClickButton(const std::string& text);

// A double click as the window system delivers it, through `target`'s
// window: press, release, then the second press, which the toolkit turns into
// the double-click event.
void DoubleClick(QWidget* target, Qt::MouseButton button, QPoint at);

// While it lives, looks every 10 ms for an active modal window it has not
// answered yet, records it and answers it: with the queued answers in turn,
// then with `fallback`. A window still active kAnsweredModalSeconds after its
// answer fails the test and is ended (see Watchdog).
class ModalAnswerer {
 public:
  explicit ModalAnswerer(Answer fallback = PressEnter);
  ~ModalAnswerer();
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  void Then(Answer answer) { queued_.push_back(std::move(answer)); }
  const std::vector<SeenModal>& Seen() const { return seen_; }

 private:
  void Poll();

  Answer fallback_;
  std::deque<Answer> queued_;
  std::vector<SeenModal> seen_;
  QPointer<QWidget> answered_;  // guarded: a new box may reuse the address
  std::unique_ptr<Watchdog> answeredStillShown_;
  std::unique_ptr<QObject> timer_;
};

std::string Caption(const QWidget* window);
// The text of a message box; empty for any other window.
std::string BoxText(const QWidget* window);

// Runs the event loop until `done` holds or `timeoutMs` has passed; false on
// timeout.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000);

// While it lives, the application's style puts icons on the standard
// buttons of dialogs, as desktop themes do (the offscreen platform's does not).
class StandardButtonIcons {
 public:
  StandardButtonIcons();
  ~StandardButtonIcons();
  StandardButtonIcons(const StandardButtonIcons&) = delete;
  StandardButtonIcons& operator=(const StandardButtonIcons&) = delete;

 private:
  QString previous_;
};

// A fresh `Application` (a TGuiSession) for each test.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<TGuiSession> session_;
};

}  // namespace corvelle_test
