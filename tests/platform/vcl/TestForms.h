// Small forms built from their own descriptions, with handlers that run
// whatever the test puts in.
#pragma once

#include <functional>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace corvelle_test {

class TTestMain : public TForm {
 public:
  explicit TTestMain(TComponent* AOwner);
  AnsiString ClassName() const override { return "TTestMain"; }

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TTimer* Timer1 = nullptr;

  void FormShow(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);

  // Empty until a test fills them; the handlers check before calling, so a test sets only what it
  // needs.
  std::function<void()> onShow, onButton1, onTimer;
  int showCount = 0, button1Count = 0, timerCount = 0;
  // Set by Button1Click and Timer1Timer only, and null until one of them has run.
  TObject* lastSender = nullptr;
};

// Its FormShow runs onShow without counting, and Button2 closes just this form, while Button2 of
// TTestMain ends the application.
class TTestDialog : public TForm {
 public:
  explicit TTestDialog(TComponent* AOwner);
  AnsiString ClassName() const override { return "TTestDialog"; }

  TPanel* Panel1 = nullptr;
  TPanel* Inner = nullptr;
  TButton* Inside = nullptr;  // the first tab stop, though created last
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;

  void FormShow(TObject* Sender);
  void Button2Click(TObject* Sender);

  std::function<void()> onShow;
};

// Exists to fail while being built, for the start-up error test.
class TTestBroken : public TForm {
 public:
  explicit TTestBroken(TComponent* AOwner);
  AnsiString ClassName() const override { return "TTestBroken"; }

  TLabel* Label1 = nullptr;
};

// Null until a test passes them to Application->CreateForm, so use them only after that.
extern TTestMain* TestMain;
extern TTestDialog* TestDialog;

}  // namespace corvelle_test
