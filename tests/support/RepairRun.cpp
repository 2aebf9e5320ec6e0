/*
 * Opens the real main window on a given data path, clicks its Fix button and gathers what came of
 * it.
 */
#include "RepairRun.h"

#include "GuiTest.h"
#include "forms/Unit1.h"

namespace corvelle_test {

TForm1& MainWindowFor(const std::string& dataPath) {
  Application->CreateForm(Form1);
  Form1->datapath->SetConnectPath(dataPath);
  return *Form1;
}

FixOutcome PressFix(TForm1& window) {
  // Must exist before the click, which does not return while a modal box is open.
  corvelle_test::ModalAnswerer answerer;
  FixOutcome outcome;
  try {
    window.Button1->Click();
  } catch (const Exception& error) {
    outcome.error = error.Message();
  }
  outcome.status = window.Label2->Caption();
  for (const corvelle_test::SeenModal& box : answerer.Seen()) {
    if (box.text == "Process Completed.") outcome.completed = true;
  }
  return outcome;
}

}  // namespace corvelle_test
