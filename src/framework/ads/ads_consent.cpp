/*
 * Grants consent by moving the callback into a posted action that calls it with true.
 */
#include "framework/ads/ads_consent.h"

#include "framework/ads/ads_main_thread.h"

namespace MyFramework {

void AdsConsent::View(std::function<void(bool)> answer) {
    if (!answer) return;
    PostToMainThread([answer = std::move(answer)] { answer(true); });
}

}  // namespace MyFramework
