/*
 * Holds the one login prompt in a function-local static, so it is ready even during another unit's
 * static initialisation.
 */
#include "platform/ads/AdsLogin.h"

#include <utility>

#include "platform/vcl/DBLogDlg.h"

namespace {

TAdsLoginPrompt& Installed() {
  static TAdsLoginPrompt prompt = LoginDialog;
  return prompt;
}

}  // namespace

TAdsLoginPrompt SetAdsLoginPrompt(TAdsLoginPrompt prompt) {
  return std::exchange(Installed(), std::move(prompt));
}

const TAdsLoginPrompt& AdsLoginPrompt() {
  return Installed();
}
