// The program block's frame: the GUI units' initialisation (the toolkit and
// the application object), the start-up failure box and the exit status.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/SysUtils.h"

// The process exit status after a normal end; the program may set it.
extern int ExitCode;

// While it lives: the toolkit's application (made unless one exists) and
// `Application`, whose start-up show state comes from the environment
// variable CORVELLE_SHOW_COMMAND. Its end destroys `Application` with its
// forms, the last created first. Making the toolkit's application where no
// display can be opened throws std::runtime_error (DisplayProbe.h).
class TGuiSession {
 public:
  TGuiSession(int& argc, char** argv);
  ~TGuiSession();
  TGuiSession(const TGuiSession&) = delete;
  TGuiSession& operator=(const TGuiSession&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs the program block inside a TGuiSession. An exception that escapes the
// block is shown in the "Application Error" box and gives 1; otherwise the
// result is ExitCode. Without a display to show anything on, it says so on
// standard error and gives 1 without running the block.
int RunProgram(int argc, char* argv[], const std::function<void()>& block);

// The text of the start-up failure box for an exception of class
// `className` with `message`, failing in `module` at `address`.
AnsiString StartupFailureText(const AnsiString& className, const AnsiString& module,
                              const void* address, const AnsiString& message);
