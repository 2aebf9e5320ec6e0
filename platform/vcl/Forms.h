// Forms and the application object that creates them, shows them and runs
// the message loop.
#pragma once

#include <functional>
#include <memory>

#include "platform/vcl/Controls.h"
#include "platform/vcl/FormReader.h"
#include "platform/win/WinTypes.h"

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  AnsiString ClassName() const override { return "TForm"; }

  // Runs OnShow while the window is still hidden (an exception from it goes
  // to the default handler), then places the window and makes it visible.
  // Does nothing when the window is already visible.
  void Show();
  void Hide();
  // Main form: asks the application to terminate (the window stays). Shown
  // modally: sets the modal result to mrCancel. Otherwise hides the window.
  void Close();
  // Shows the form with the application's other windows disabled and runs a
  // nested loop until ModalResult is set or the application terminates
  // (then mrCancel); hides the form and returns the result.
  TModalResult ShowModal();

  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult result) { modal_result_ = result; }
  bool Modal() const { return modal_; }

  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle style);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);

  TNotifyEvent OnShow;

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;
  void Loaded() override;

  // Puts the keyboard order of all the form's controls in TabOrder order.
  void ApplyTabOrder() { TWinControl::ApplyTabOrder(); }

 protected:
  // The publishing of a form class, done in its constructor before
  // ReadDescription: each component field and each handler by its name.
  template <class T>
  void Publish(const char* name, T*& field) {
    published_.AddField(name, field);
  }
  template <class F>
  void Publish(const char* name, void (F::*handler)(TObject*)) {
    F* self = static_cast<F*>(this);
    published_.AddHandler(name, [self, handler](TObject* Sender) { (self->*handler)(Sender); });
  }
  // Builds the form from its embedded description (for example "Unit1.dfm").
  void ReadDescription(const AnsiString& fileName);

  void VisibleChanged() override;
  void BoundsChanged() override;
  void CaptionChanged() override;

 private:
  friend class TApplication;
  struct Window;
  void ShowMinimizedUntilRestored();
  void WindowStateChanged();
  void FirstRestore();
  void PlaceOnScreen();
  void ShowInWindowState();
  void ApplySizeConstraints();
  void DoShow();

  TPublishedMembers published_;
  TModalResult modal_result_ = mrNone;
  bool modal_ = false;
  bool show_on_restore_ = false;
  TPosition position_ = poDefaultPosOnly;
  TBorderStyle border_style_ = bsSizeable;
  TWindowState window_state_ = wsNormal;
  // The size the program gave the window, which a fixed frame keeps while
  // the window is not maximised.
  int normal_width_ = 0, normal_height_ = 0;
};

class TApplication : public TComponent {
 public:
  explicit TApplication(TComponent* AOwner);
  // Hides the windows, then destroys the forms, the last created first.
  ~TApplication() override;

  AnsiString ClassName() const override { return "TApplication"; }

  void Initialize() {}
  const AnsiString& Title() const { return title_; }
  void SetTitle(const AnsiString& title) { title_ = title; }

  // Creates a form of class T owned by the application into `reference`;
  // the first form created becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    T* form = new T(this);
    reference = form;
    if (main_form_ == nullptr) main_form_ = form;
  }
  TForm* MainForm() const { return main_form_; }

  // Shows the main form in the start-up show state, then takes and
  // dispatches messages until the termination flag is set.
  void Run();
  // Posts the quit request and returns at once; the loop that retrieves it
  // sets the termination flag.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The modal-display primitive: takes and dispatches messages until
  // `finished` returns true (checked after each message) or the termination
  // flag is set. Returns false when the termination flag ended it.
  bool ModalLoop(const std::function<bool()>& finished);

  // Runs `call` the way every event reaches the system's code: an exception
  // that escapes it goes to HandleException and stops there.
  void Dispatch(const std::function<void()>& call);
  // The default exception handler, for use inside a catch block: EAbort is
  // dropped, anything else is shown in the error box.
  void HandleException(TObject* Sender);
  void ShowException(const Exception& exception);

  // A modal message box centred on the screen; Caption empty: the title.
  int MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags = MB_OK);

  // SW_* value that the first Run shows the main form with.
  int ShowCommand() const { return show_command_; }
  void SetShowCommand(int command) { show_command_ = command; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  AnsiString title_;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
  int show_command_ = SW_SHOWDEFAULT;
};

// The one application object of the program (made by the GUI units).
extern TApplication* Application;

// The text of the default handler's box: "." appended when the last byte
// sorts after ".".
AnsiString ExceptionBoxText(const AnsiString& message);
