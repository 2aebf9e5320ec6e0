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
// forms, the last created first.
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
// result is ExitCode.
int RunProgram(int argc, char* argv[], const std::function<void()>& block);

// The arguments the program was started with, the program's name first.
const std::vector<AnsiString>& ProgramArguments();

// The text of the start-up failure box for an exception of class
// `className` with `message`, failing in `module` at `address`.
AnsiString StartupFailureText(const AnsiString& className, const AnsiString& module,
                              const void* address, const AnsiString& message);
