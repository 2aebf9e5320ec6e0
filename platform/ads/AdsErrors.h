// The failures of the database components.
#pragma once

#include "platform/vcl/SysUtils.h"

namespace engine {
class Error;
}

// A failure the engine reported: its code and a message that carries the
// engine's text (after the component's name, for a statement or data set).
class EADSDatabaseError : public EDatabaseError {
 public:
  EADSDatabaseError(int code, AnsiString message)
      : EDatabaseError(std::move(message)), code_(code) {}
  AnsiString ClassName() const override { return "EADSDatabaseError"; }
  int ACEErrorCode() const { return code_; }

 private:
  int code_;
};

// A connection that cannot be asked of the engine at all (no connect path,
// a connect path changed while connected).
CORVELLE_EXCEPTION_CLASS(AdsConnectionError, EDatabaseError);

// The engine failed to end a connection; the connection reads disconnected.
CORVELLE_EXCEPTION_CLASS(AdsError, EADSDatabaseError);

// The engine's text of `error`, at most 600 characters as the engine's error
// buffer holds, with `prefix` in front.
EADSDatabaseError EngineFailure(const engine::Error& error, const AnsiString& prefix = {});
