// The X display that the toolkit is about to connect to, tried first. The
// toolkit aborts the process (a core dump, status 134) when its window system
// cannot be reached; trying the display before it lets start-up fail with a
// plain message and status 1 instead.
#pragma once

#include <string>

struct xcb_connection_t;

class DisplayProbe {
 public:
  // Tries the display when the toolkit will use X alone: QT_QPA_PLATFORM or
  // -platform naming only xcb, or neither of them set outside a Wayland
  // session. Other platforms (offscreen, Wayland, ...) are left to the toolkit.
  DisplayProbe(int argc, char** argv);
  // Holds the connection until then, so that an X server that resets when its
  // last client leaves does not reset just as the toolkit connects.
  ~DisplayProbe();
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;

  // Why no display can be opened ("Corvelle needs a display: ..."), or empty.
  const std::string& Failure() const { return failure_; }

 private:
  xcb_connection_t* connection_ = nullptr;
  std::string failure_;
};
