// The practice chooser: lists the practices of the root data folder and
// hands back the one the user picks.
#pragma once

#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsQuery.h"
#include "platform/vcl/DB.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TfrmChoosePractice : public TForm {
 public:  // published
  TPanel* Panel1 = nullptr;
  TDBGrid* DBGrid1 = nullptr;
  TAdsQuery* MWDBLIST = nullptr;
  TDataSource* DataSourceMWDBLIST = nullptr;
  TAdsConnection* AdsConnectionRootDataPath = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TLabel* Label1 = nullptr;
  void FormShow(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void GetSelectedPractice();
  void DBGrid1DblClick(TObject* Sender);
  // Shows the chooser modally and returns what the choice left in the
  // fields: the chosen practice's name and data path, both empty after
  // Exit/Cancel; the close box leaves the fields as an earlier call left
  // them. On failure neither out argument is written.
  void ChoosePractice(bool AExitMode, AnsiString& ADatasetName, AnsiString& ADataPath);

 private:
  bool FExitMode = false;
  AnsiString FDataPath;
  AnsiString FDatasetName;

 public:
  explicit TfrmChoosePractice(TComponent* Owner);
  AnsiString ClassName() const override { return "TfrmChoosePractice"; }
};

extern TfrmChoosePractice* frmChoosePractice;
