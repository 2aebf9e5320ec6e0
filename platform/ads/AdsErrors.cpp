#include "platform/ads/AdsErrors.h"

#include "platform/engine/Engine.h"

namespace {

constexpr std::size_t kEngineTextLimit = 600;

AnsiString Limited(const AnsiString& text) {
  if (text.size() <= kEngineTextLimit) return text;
  std::size_t end = kEngineTextLimit;
  // Never cut a character of the UTF-8 code page in two.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

EADSDatabaseError EngineFailure(const engine::Error& error, const AnsiString& prefix) {
  return EADSDatabaseError(error.Code(), prefix + Limited(error.Text()));
}
