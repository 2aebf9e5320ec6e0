// The program block: start-up, form creation and the message loop come with
// the windowing layer; until then the program only says what it will be.
#include <cstdio>

int main() {
  std::puts("Corvelle: the practice chooser and main window are not built yet.");
  return 0;
}
