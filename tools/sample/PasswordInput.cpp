/*
 * Reads one line as a password. At a terminal ReadPassword holds an EchoOff around ReadLine, so
 * its destructor restores the settings even when ReadLine throws; piped input goes straight to
 * ReadLine.
 */
#include "tools/sample/PasswordInput.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <stdexcept>

namespace sample {

namespace {

// Turns the terminal's echo off while it lives.
class EchoOff {
 public:
  EchoOff() : active_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
    if (!active_) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSAFLUSH also discards input typed before the echo went off.
    active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  // Must stay declared before active_: members are initialized in this order, and active_'s
  // initializer fills saved_ through tcgetattr.
  termios saved_{};
  bool active_;
};

std::string ReadLine() {
  std::string line;
  if (!std::getline(std::cin, line)) throw std::runtime_error("no password on standard input");
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::string ReadPassword(const std::string& prompt) {
  if (isatty(STDIN_FILENO) == 0) return ReadLine();
  std::cerr << prompt << std::flush;
  std::string password;
  {
    const EchoOff quiet;
    password = ReadLine();
  }
  // The Enter that ended the line was not echoed either.
  std::cerr << '\n';
  return password;
}

}  // namespace sample
