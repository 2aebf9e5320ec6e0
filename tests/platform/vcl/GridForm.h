// A chooser-like window built from its own description: a practice list
// query shown in a grid inside a panel.
#pragma once

#include <functional>

#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsQuery.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace corvelle_test {

class TGridForm : public TForm {
 public:
  explicit TGridForm(TComponent* AOwner);
  AnsiString ClassName() const override { return "TGridForm"; }

  TPanel* Panel1 = nullptr;
  TDBGrid* DBGrid1 = nullptr;
  TButton* Button1 = nullptr;
  TAdsQuery* MWDBLIST = nullptr;
  TDataSource* DataSourceMWDBLIST = nullptr;
  TAdsConnection* AdsConnectionRootDataPath = nullptr;

  void DBGrid1DblClick(TObject* Sender);

  // The current record of MWDBLIST each time OnDblClick ran.
  std::vector<int> doubleClicks;
};

}  // namespace corvelle_test
