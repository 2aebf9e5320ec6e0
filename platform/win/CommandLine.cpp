/*
 * Keeps the non-empty program arguments in one process-wide list, which SetCommandLine replaces
 * and the other functions read.
 */
#include "platform/win/CommandLine.h"

#include "platform/win/RunningExecutable.h"

namespace win {
namespace {

std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
  std::vector<std::string>& arguments = Arguments();
  arguments.clear();
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != nullptr && argv[i][0] != '\0') arguments.emplace_back(argv[i]);
  }
}

int ParamCount() {
  return static_cast<int>(Arguments().size());
}

std::string ParamStr(int index) {
  if (index == 0) return RunningExecutablePath();
  if (index < 1 || index > ParamCount()) return std::string();
  // The program name is not stored, so index 1 is element 0; skipped empty words shift later
  // arguments down.
  return Arguments()[static_cast<std::size_t>(index - 1)];
}

}  // namespace win
