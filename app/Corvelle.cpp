// The program Corvelle: the program block in the program's frame, which
// gives the exit status.
#include "app/ProgramBlock.h"
#include "platform/vcl/Program.h"

int main(int argc, char* argv[]) {
  return RunProgram(argc, argv, CorvelleProgramBlock);
}
