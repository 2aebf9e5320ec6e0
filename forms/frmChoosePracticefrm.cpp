/*
 * Lets the user pick a practice from a modal list. ChoosePractice connects to the root data path,
 * opens the list and waits in ShowModal; meanwhile the click handlers put the choice into
 * FDataPath and FDatasetName and close the form. Those two fields are the only way the choice
 * travels back to ChoosePractice, which copies them out and then disconnects.
 */
#include "forms/frmChoosePracticefrm.h"

#include "common/Quorvant.h"

TfrmChoosePractice* frmChoosePractice = nullptr;

TfrmChoosePractice::TfrmChoosePractice(TComponent* Owner) : TForm(Owner) {
  Publish("Panel1", Panel1);
  Publish("DBGrid1", DBGrid1);
  Publish("MWDBLIST", MWDBLIST);
  Publish("DataSourceMWDBLIST", DataSourceMWDBLIST);
  Publish("AdsConnectionRootDataPath", AdsConnectionRootDataPath);
  Publish("Button1", Button1);
  Publish("Button2", Button2);
  Publish("Label1", Label1);
  Publish("FormShow", &TfrmChoosePractice::FormShow);
  Publish("Button1Click", &TfrmChoosePractice::Button1Click);
  Publish("Button2Click", &TfrmChoosePractice::Button2Click);
  Publish("DBGrid1DblClick", &TfrmChoosePractice::DBGrid1DblClick);
  ReadDescription("frmChoosePracticefrm.dfm");
}

void TfrmChoosePractice::FormShow(TObject* /*Sender*/) {
  // ChoosePractice sets FExitMode before it shows the form, so the caption fits the current call.
  Button2->SetCaption(FExitMode ? "&Exit" : "&Cancel");
}

void TfrmChoosePractice::Button1Click(TObject* /*Sender*/) {
  GetSelectedPractice();
}

void TfrmChoosePractice::Button2Click(TObject* /*Sender*/) {
  // Both fields are cleared so that a choice from an earlier call is not returned again.
  FDataPath = "";
  FDatasetName = "";
  Close();
}

void TfrmChoosePractice::GetSelectedPractice() {
  FDataPath = MWDBLIST->FieldByName("Data Path")->AsString();
  FDatasetName = MWDBLIST->FieldByName("Dataset Name")->AsString();
  Close();
}

void TfrmChoosePractice::DBGrid1DblClick(TObject* /*Sender*/) {
  GetSelectedPractice();
}

void TfrmChoosePractice::ChoosePractice(bool AExitMode, AnsiString& ADatasetName,
                                        AnsiString& ADataPath) {
  // The connection is closed on every way out; a failure while closing it
  // takes the place of one already on its way out.
  try {
    FExitMode = AExitMode;
    // The connect path can't be changed while connected, so this has to come before
    // SetConnectPath.
    AdsConnectionRootDataPath->SetIsConnected(false);
    AdsConnectionRootDataPath->SetConnectPath(GetRootDataPath());
    MWDBLIST->SetActive(true);
    ShowModal();
    ADatasetName = FDatasetName.c_str();
    ADataPath = FDataPath.c_str();
  } catch (...) {
    AdsConnectionRootDataPath->SetIsConnected(false);
    throw;
  }
  AdsConnectionRootDataPath->SetIsConnected(false);
}
