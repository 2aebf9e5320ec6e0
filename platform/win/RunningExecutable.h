// The running program's own executable file. Windows keeps a running
// program's file from being deleted or overwritten; here it may go while the
// program runs, and the kernel then adds " (deleted)" to the name it reports.
#pragma once

#include <string>

namespace win {

// The full path from which the running executable was started, without that
// marker; empty text when it cannot be read.
std::string RunningExecutablePath();

// The file to open for the contents of fileName: the running image itself
// when fileName is RunningExecutablePath(), so that the program still reads
// its own file when the path has come to name another or nothing; otherwise
// fileName.
const char* FileToRead(const char* fileName);

}  // namespace win
