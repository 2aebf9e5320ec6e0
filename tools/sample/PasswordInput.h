// A password read from standard input, so that it never stands on a command
// line, where other users of the machine could read it.
#pragma once

#include <string>

namespace sample {

// The first line of standard input, without its line end. From a terminal
// it asks with `prompt` on standard error and reads without echo. Throws
// std::runtime_error when there is no line.
std::string ReadPassword(const std::string& prompt);

}  // namespace sample
