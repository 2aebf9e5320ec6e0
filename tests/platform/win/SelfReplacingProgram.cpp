// Deletes its own executable file, puts other bytes in its place, and then
// prints the program path and the FileVersion read from that path, one to a
// line, as the main window's version line reads them.
#include <cstdio>
#include <fstream>

#include "common/Quorvant.h"
#include "platform/win/CommandLine.h"

int main(int argc, char** argv) {
  win::SetCommandLine(argc, argv);
  const std::string self = win::ParamStr(0);
  if (std::remove(self.c_str()) != 0) return 2;
  std::ofstream(self) << "not a program";
  const std::string path = win::ParamStr(0);
  std::printf("%s\n%s\n", path.c_str(), GetFileVersion(path).c_str());
  return 0;
}
