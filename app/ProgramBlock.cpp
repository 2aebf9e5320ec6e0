/*
 * Initializes the application and creates both forms, in that order, before Run enters the message
 * loop.
 */
#include "app/ProgramBlock.h"

#include "forms/Unit1.h"
#include "forms/frmChoosePracticefrm.h"
#include "platform/vcl/Forms.h"

void CorvelleProgramBlock() {
  Application->Initialize();
  Application->SetTitle("Corvelle");
  Application->CreateForm(Form1);
  Application->CreateForm(frmChoosePractice);
  Application->Run();
}
