/*
 * Ties each name in the form's description to a member or handler before ReadDescription reads it,
 * and logs the current record number at each double click.
 */
#include "GridForm.h"

namespace corvelle_test {

TGridForm::TGridForm(TComponent* AOwner) : TForm(AOwner) {
  Publish("Panel1", Panel1);
  Publish("DBGrid1", DBGrid1);
  Publish("Button1", Button1);
  Publish("MWDBLIST", MWDBLIST);
  Publish("DataSourceMWDBLIST", DataSourceMWDBLIST);
  Publish("AdsConnectionRootDataPath", AdsConnectionRootDataPath);
  Publish("DBGrid1DblClick", &TGridForm::DBGrid1DblClick);
  ReadDescription("GridForm.dfm");
}

void TGridForm::DBGrid1DblClick(TObject*) {
  doubleClicks.push_back(MWDBLIST->RecNo());
}

}  // namespace corvelle_test
