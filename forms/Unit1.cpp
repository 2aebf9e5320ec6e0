#include "forms/Unit1.h"

#include <cstdint>

#include "common/Quorvant.h"
#include "forms/frmChoosePracticefrm.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Program.h"
#include "platform/win/CommandLine.h"

TForm1* Form1 = nullptr;

namespace {

// The exit status of an unattended run that has not (yet) repaired anything,
// so that whatever scheduled it can tell a failed run from a good one.
constexpr int kUnattendedRunFailed = 2;

// The counts add up as 32-bit signed numbers do, wrapping instead of
// overflowing.
std::int32_t AddCounts(std::int32_t total, std::int32_t count) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(total) +
                                   static_cast<std::uint32_t>(count));
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  Publish("datapath", datapath);
  Publish("updtPrimary", updtPrimary);
  Publish("updtSecondary", updtSecondary);
  Publish("Button1", Button1);
  Publish("Button2", Button2);
  Publish("DataSource1", DataSource1);
  Publish("Label1", Label1);
  Publish("Label2", Label2);
  Publish("updtTertiary", updtTertiary);
  Publish("Timer1", Timer1);
  Publish("FormShow", &TForm1::FormShow);
  Publish("Button2Click", &TForm1::Button2Click);
  Publish("Button1Click", &TForm1::Button1Click);
  Publish("Timer1Timer", &TForm1::Timer1Timer);
  ReadDescription("Unit1.dfm");
  // With a data path the run is unattended from the start: ended before its
  // repair has succeeded, also while it still waits minimised for its first
  // restore, it has failed.
  if (win::ParamCount() > 0) ExitCode = kUnattendedRunFailed;
}

void TForm1::FormShow(TObject* /*Sender*/) {
  AnsiString practiceName;
  AnsiString dataPath;
  const bool unattended = win::ParamCount() > 0;
  if (unattended) {
    dataPath = win::ParamStr(1);
  } else {
    frmChoosePractice->ChoosePractice(true, practiceName, dataPath);
  }
  Label1->SetCaption("Version: " + GetFileVersion(win::ParamStr(0)));
  if (dataPath.empty()) {
    Application->Terminate();
  } else {
    datapath->SetIsConnected(false);
    datapath->SetConnectPath(dataPath);
    SetCaption("Corvelle... " + practiceName);
  }
  if (unattended) {
    Label2->Font().SetColor(clBlue);
    Label2->SetCaption("Processing Claims...");
    Button1->SetEnabled(false);
    Timer1->SetEnabled(true);
  }
}

void TForm1::Button2Click(TObject* /*Sender*/) {
  Application->Terminate();
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  Button1->SetEnabled(false);
  try {
    updtPrimary->ExecSQL();
    std::int32_t total = updtPrimary->RowsAffected();
    updtSecondary->ExecSQL();
    total = AddCounts(total, updtSecondary->RowsAffected());
    updtTertiary->ExecSQL();
    total = AddCounts(total, updtTertiary->RowsAffected());
    Label2->SetCaption(std::to_string(total) + " dates updated.");
    ShowMessage("Process Completed.");
    ExitCode = 0;
  } catch (...) {
    Button1->SetEnabled(true);
    throw;
  }
  Button1->SetEnabled(true);
}

void TForm1::Timer1Timer(TObject* /*Sender*/) {
  Timer1->SetEnabled(false);
  Button1->Click();
  Application->Terminate();
}
