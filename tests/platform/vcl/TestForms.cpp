/*
 * Builds the test forms by publishing members and handlers under the names their descriptions use,
 * then reading the description, which must come last. The handlers that count do so before they
 * call the test's function, so that function sees a count that includes the current event.
 */
#include "TestForms.h"

namespace corvelle_test {

TTestMain* TestMain = nullptr;
TTestDialog* TestDialog = nullptr;

TTestMain::TTestMain(TComponent* AOwner) : TForm(AOwner) {
  Publish("Label1", Label1);
  Publish("Label2", Label2);
  Publish("Button1", Button1);
  Publish("Button2", Button2);
  Publish("Timer1", Timer1);
  Publish("FormShow", &TTestMain::FormShow);
  Publish("Button1Click", &TTestMain::Button1Click);
  Publish("Button2Click", &TTestMain::Button2Click);
  Publish("Timer1Timer", &TTestMain::Timer1Timer);
  ReadDescription("TestMain.dfm");
}

void TTestMain::FormShow(TObject*) {
  ++showCount;
  if (onShow) onShow();
}

void TTestMain::Button1Click(TObject* Sender) {
  ++button1Count;
  lastSender = Sender;
  if (onButton1) onButton1();
}

void TTestMain::Button2Click(TObject*) {
  Application->Terminate();
}

void TTestMain::Timer1Timer(TObject* Sender) {
  ++timerCount;
  lastSender = Sender;
  if (onTimer) onTimer();
}

TTestDialog::TTestDialog(TComponent* AOwner) : TForm(AOwner) {
  Publish("Panel1", Panel1);
  Publish("Inner", Inner);
  Publish("Inside", Inside);
  Publish("Button1", Button1);
  Publish("Button2", Button2);
  Publish("FormShow", &TTestDialog::FormShow);
  Publish("Button2Click", &TTestDialog::Button2Click);
  ReadDescription("TestDialog.dfm");
}

void TTestDialog::FormShow(TObject*) {
  if (onShow) onShow();
}

void TTestDialog::Button2Click(TObject*) {
  Close();
}

// The constructor does not complete: Broken.dfm gives Label1 a property that does not exist, and
// ReadDescription throws EReadError for it.
TTestBroken::TTestBroken(TComponent* AOwner) : TForm(AOwner) {
  Publish("Label1", Label1);
  ReadDescription("Broken.dfm");
}

}  // namespace corvelle_test
