// Panels and the window timer.
#pragma once

#include <memory>

#include "platform/vcl/Controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A frame with bevels and a centred caption that holds other controls.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);
  AnsiString ClassName() const override { return "TPanel"; }

  TBevelCut BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut bevel);
  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut bevel);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int width);

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;

 protected:
  // Inside the bevels and the border.
  TRect AlignRect() const override;
  void CaptionChanged() override;

 private:
  struct Frame;
  void Changed();

  TBevelCut bevel_inner_ = bvNone;
  TBevelCut bevel_outer_ = bvRaised;
  int bevel_width_ = 1;
  int border_width_ = 0;
};

// A timer whose events come through the message loop of the GUI thread.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  AnsiString ClassName() const override { return "TTimer"; }

  bool Enabled() const { return enabled_; }
  // A new value stops the running timer and, when enabled with an Interval
  // above 0 and an OnTimer handler, starts one that counts from now.
  // EOutOfResources "Not enough timers available" when the toolkit gives
  // none; Enabled then still reads True.
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }  // milliseconds
  void SetInterval(unsigned interval);

  // Assigned before the timer is enabled: writing Enabled or Interval (and
  // the end of reading a description) starts the system timer only when
  // there is a handler.
  TNotifyEvent OnTimer;

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;
  void Loaded() override;

 private:
  struct Impl;
  void UpdateTimer();
  void Fire();

  std::unique_ptr<Impl> impl_;
  bool enabled_ = true;
  unsigned interval_ = 1000;
};
