// A child process of a benchmark, started directly (no shell in between, so
// that its time and memory are its own).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

struct ChildOptions {
  std::vector<std::string> environment;  // "NAME=value", added to or replacing ours
  std::string input;                     // a file for standard input, when not empty
  std::string output;                    // a file for standard output, when not empty
  std::string errors;                    // a file for standard error, when not empty
};

struct ChildExit {
  int status = -1;     // the exit status, or -1 when it ended by a signal
  long peakKiB = 0;    // the peak resident memory of the child, from wait4
  double seconds = 0;  // from just before the start to the end
};

class Child {
 public:
  // Throws std::runtime_error when the program cannot be started.
  explicit Child(const std::vector<std::string>& argv, const ChildOptions& options = {});
  ~Child();  // ends a child still running
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  std::chrono::steady_clock::time_point Started() const { return started_; }
  bool Running();
  // Waits for the end; throws std::runtime_error after `limit`, having ended
  // the child.
  ChildExit Wait(std::chrono::seconds limit = std::chrono::seconds(600));
  // Ends the child by SIGKILL and waits for it.
  ChildExit Stop();

 private:
  ChildExit Reap(int options);

  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point started_;
  bool done_ = false;
  ChildExit exit_;
};

// Runs the program to its end and returns its standard output; "" when it
// fails.
std::string OutputOf(const std::vector<std::string>& argv, const ChildOptions& options = {});

}  // namespace bench
