// Builds a form from its description and shows it, until it is ended from
// outside (the driver ends it once its window is mapped).
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Program.h"
#include "platform/vcl/StdCtrls.h"

namespace {

class TBenchForm : public TForm {
 public:
  explicit TBenchForm(TComponent* AOwner) : TForm(AOwner) {
    Publish("Label1", Label1);
    Publish("Label2", Label2);
    Publish("Button1", Button1);
    Publish("Button2", Button2);
    Publish("Timer1", Timer1);
    ReadDescription("BenchForm.dfm");
  }
  AnsiString ClassName() const override { return "TBenchForm"; }

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TTimer* Timer1 = nullptr;
};

TBenchForm* BenchForm = nullptr;

}  // namespace

int main(int argc, char* argv[]) {
  return RunProgram(argc, argv, [] {
    Application->Initialize();
    Application->SetTitle("Corvelle");
    Application->CreateForm(BenchForm);
    Application->Run();
  });
}
