// The main window: takes the practice's data path, shows the version and
// runs the claim date repair, by the Fix button or unattended by its timer.
#pragma once

#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsQuery.h"
#include "platform/vcl/DB.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TForm1 : public TForm {
 public:  // published
  TAdsConnection* datapath = nullptr;
  TAdsQuery* updtPrimary = nullptr;
  TAdsQuery* updtSecondary = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TDataSource* DataSource1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TAdsQuery* updtTertiary = nullptr;
  TTimer* Timer1 = nullptr;
  void FormShow(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);

 public:
  explicit TForm1(TComponent* Owner);
  AnsiString ClassName() const override { return "TForm1"; }
};

extern TForm1* Form1;
