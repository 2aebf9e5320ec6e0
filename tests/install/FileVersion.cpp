// file-version FILE: prints the FileVersion text that the program's own
// version function reads from FILE (empty when it has none).
#include <cstdio>

#include "common/Quorvant.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: file-version FILE\n");
    return 2;
  }
  std::printf("%s\n", GetFileVersion(argv[1]).c_str());
  return 0;
}
