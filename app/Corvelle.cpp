// The program block: brings up the application, creates the main window and
// then the practice chooser, and runs the message loop until the end.
#include "forms/Unit1.h"
#include "forms/frmChoosePracticefrm.h"
#include "platform/vcl/Program.h"

int main(int argc, char* argv[]) {
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->SetTitle("Corvelle");
    Application->CreateForm(Form1);
    Application->CreateForm(frmChoosePractice);
    Application->Run();
  });
}
