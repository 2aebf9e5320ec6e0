/*
 * Runs a component's periodic event on at most one Qt timer. A change of interval or enabled state
 * goes through UpdateTimer, which stops the running timer and starts a new one if the conditions
 * hold. Ticks come back through Fire, which hands the handler to the application's Dispatch.
 */
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/ExtCtrlsWidgets.h"

namespace {

const TRegisterComponentClass<TTimer> registerTimer("TTimer");

}  // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>(this)) {}

TTimer::~TTimer() {
  if (impl_->id != 0) impl_->killTimer(impl_->id);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  // An id of 0 means no timer runs. Stopping first makes the new interval count from now.
  if (impl_->id != 0) {
    impl_->killTimer(impl_->id);
    impl_->id = 0;
  }
  if (!enabled_ || interval_ == 0 || !OnTimer) return;
  impl_->id = impl_->startTimer(static_cast<int>(interval_), Qt::PreciseTimer);
  if (impl_->id == 0) throw EOutOfResources("Not enough timers available");
}

void TTimer::Fire() {
  Application->Dispatch([this] {
    // The handler is tested again because it was last checked when the timer started.
    if (OnTimer) OnTimer(this);
  });
}

bool TTimer::ReadProperty(const AnsiString& name, const TDfmValue& value, TPropertyReader& reader) {
  if (name == "Enabled") {
    SetEnabled(value.AsBoolean());
  } else if (name == "Interval") {
    SetInterval(static_cast<unsigned>(value.AsInteger()));
  } else if (name == "OnTimer") {
    OnTimer = reader.Method(value.AsIdentifier());
  } else {
    return TComponent::ReadProperty(name, value, reader);
  }
  return true;
}

void TTimer::Loaded() {
  TComponent::Loaded();
  // A stored handler of a timer that stays enabled starts it; one already
  // running keeps counting.
  if (impl_->id == 0) UpdateTimer();
}
