#include "platform/ads/AdsLogin.h"

#include <utility>

namespace {

TAdsLoginPrompt& Installed() {
  static TAdsLoginPrompt prompt;
  return prompt;
}

}  // namespace

TAdsLoginPrompt SetAdsLoginPrompt(TAdsLoginPrompt prompt) {
  return std::exchange(Installed(), std::move(prompt));
}

const TAdsLoginPrompt& AdsLoginPrompt() {
  return Installed();
}
