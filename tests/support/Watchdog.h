// A deadline for waits that should end by themselves: the program's run, a
// modal window that was answered. A wait that overruns fails the test within
// seconds, saying what it waited for, instead of hanging the run.
#pragma once

#include <memory>
#include <string>

class QTimer;

namespace corvelle_test {

// How long a wait that ends by itself may take: a program run, a call that
// shows a modal window.
inline constexpr int kWaitSeconds = 30;
// How long a modal window may stay on the screen after it was answered.
inline constexpr int kAnsweredModalSeconds = 10;

// While it lives and `seconds` after it was made: fails the test, naming
// `awaited` and the windows on the screen, then ends the wait: rejects or
// closes the modal windows and terminates `Application`, which ends its main
// loop and its modal loops. It does that again every second for whatever
// comes up next, and aborts the test program when the wait is still not over
// after ten more seconds.
class Watchdog {
 public:
  explicit Watchdog(std::string awaited, int seconds = kWaitSeconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  bool Fired() const { return barks_ > 0; }

 private:
  void Bark();

  std::string awaited_;
  int seconds_;
  int barks_ = 0;
  std::unique_ptr<QTimer> timer_;
};

// The visible top-level windows, by caption, modal ones and message boxes'
// text marked; for failure messages.
std::string WindowsOnTheScreen();

}  // namespace corvelle_test
