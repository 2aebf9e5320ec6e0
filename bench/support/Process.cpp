/*
 * Starts a program with its own environment and redirected files, then measures it from just
 * before the start until its end is seen. Reap is the one place that collects the exit: it fills
 * exit_ and sets done_, and Running, Wait, Stop and the destructor go through it or see done_
 * first. OutputOf builds on Child to catch a command's output in a temporary file.
 */
#include "bench/support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bench {
namespace {

std::vector<std::string> Environment(const std::vector<std::string>& additions) {
  std::vector<std::string> result;
  auto replaced = [&additions](const std::string& entry) {
    for (const std::string& addition : additions) {
      // The name keeps its '=', so that an addition for DISPLAY replaces DISPLAY but leaves
      // DISPLAY_MODE alone.
      auto name = addition.substr(0, addition.find('=') + 1);
      if (entry.compare(0, name.size(), name) == 0) return true;
    }
    return false;
  };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!replaced(*entry)) result.emplace_back(*entry);
  }
  result.insert(result.end(), additions.begin(), additions.end());
  return result;
}

// The pointers lead into the texts, which must stay alive and unchanged while they are used; the
// null ends the list as the spawn call expects.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (std::string& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const ChildOptions& options) {
  std::vector<std::string> arguments = argv;
  std::vector<std::string> environment = Environment(options.environment);
  std::vector<char*> argp = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!options.input.empty()) {
    posix_spawn_file_actions_addopen(&actions, 0, options.input.c_str(), O_RDONLY, 0);
  }
  const std::string* outputs[] = {&options.output, &options.errors};
  for (int fd = 1; fd <= 2; ++fd) {
    // Descriptor 1 takes the output and 2 the errors; an empty name leaves the child with this
    // process's own.
    const std::string& file = *outputs[fd - 1];
    if (!file.empty()) {
      posix_spawn_file_actions_addopen(&actions, fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644);
    }
  }
  started_ = std::chrono::steady_clock::now();
  int result = posix_spawnp(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) throw std::runtime_error("cannot start " + argv[0]);
}

Child::~Child() {
  if (!done_) Stop();
}

ChildExit Child::Reap(int options) {
  int status = 0;
  rusage usage{};
  pid_t ended = wait4(pid_, &status, options, &usage);
  // With WNOHANG a child still running gives 0, and nothing is recorded.
  if (ended != pid_) return exit_;
  done_ = true;
  exit_.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  exit_.peakKiB = usage.ru_maxrss;
  // A child ended by a signal, as by Stop, has no exit status and gets -1.
  exit_.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return exit_;
}

bool Child::Running() {
  if (!done_) Reap(WNOHANG);
  return !done_;
}

ChildExit Child::Wait(std::chrono::seconds limit) {
  // The limit counts from the child's start, not from this call.
  auto deadline = started_ + limit;
  while (Running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      Stop();
      throw std::runtime_error("a child did not end in time");
    }
    // Blocks in short slices, so that the end is seen within a millisecond.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return exit_;
}

ChildExit Child::Stop() {
  // Once the child is reaped, its id may belong to another process, so it must not be signalled.
  if (done_) return exit_;
  kill(pid_, SIGKILL);
  return Reap(0);
}

std::string OutputOf(const std::vector<std::string>& argv, const ChildOptions& options) {
  char name[] = "/tmp/corvelle-bench-output-XXXXXX";
  int file = mkstemp(name);
  if (file < 0) throw std::runtime_error("cannot make a temporary file");
  close(file);
  ChildOptions withOutput = options;
  withOutput.output = name;
  std::string text;
  {
    Child child(argv, withOutput);
    // A failed command gives an empty text, the same as one that prints nothing.
    if (child.Wait(std::chrono::seconds(60)).status == 0) {
      std::ifstream in(name);
      std::stringstream read;
      read << in.rdbuf();
      text = read.str();
    }
  }
  std::filesystem::remove(name);
  return text;
}

}  // namespace bench
