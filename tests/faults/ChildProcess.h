// A helper program run as a child process, whose output lines the test reads
// as they come and which the test may kill at any moment.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace corvelle_test {

class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& arguments);
  ~ChildProcess();  // kills the child if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of its standard output, without the line end; nothing at
  // its end or after `timeoutMs`.
  std::optional<std::string> ReadLine(int timeoutMs);
  // Waits for a line that begins with `prefix`, keeping the lines passed.
  bool WaitForLine(const std::string& prefix, int timeoutMs);
  const std::vector<std::string>& Lines() const { return lines_; }

  void Kill();
  // Waits for its end; its wait status.
  int Wait();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
  std::vector<std::string> lines_;
};

}  // namespace corvelle_test
