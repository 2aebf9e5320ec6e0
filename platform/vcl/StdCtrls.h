// Labels and push buttons.
#pragma once

#include "platform/vcl/Controls.h"

// A text that sizes itself to its caption and font (AutoSize).
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* AOwner);
  AnsiString ClassName() const override { return "TLabel"; }

  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;

 protected:
  void CaptionChanged() override;
  void FontChanged() override;
  void ColorChanged() override;

 private:
  void AdjustSize();
  bool auto_size_ = true;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);
  AnsiString ClassName() const override { return "TButton"; }

  // What a click does, by the user or in code: the parent form's
  // ModalResult becomes the button's, then OnClick runs with the button as
  // sender. In code it runs whether or not the button is enabled.
  void Click();

  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult result) { modal_result_ = result; }
  // Enter and Escape on the form press these; neither is set unless stored.
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  TNotifyEvent OnClick;

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;

 protected:
  void CaptionChanged() override;

 private:
  TModalResult modal_result_ = 0;
  bool default_ = false;
  bool cancel_ = false;
};
