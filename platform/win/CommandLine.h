// The process's command line as the program sees it: the shell has already
// split and unquoted the words, so an empty word is what an empty quoted
// argument was on Windows and is skipped in the same way.
#pragma once

#include <string>
#include <vector>

namespace win {

// Keeps the arguments of main(); called once at start-up.
void SetCommandLine(int argc, const char* const* argv);

// The arguments after the program name, empty words left out.
int ParamCount();
// 0: the full path of the running executable, the one it was started from
// even when the file has since been deleted or replaced; 1..ParamCount(): the
// arguments, unchanged; empty text for any other index.
std::string ParamStr(int index);

}  // namespace win
