/*
 * Locks a button while the ad service handles a request and unlocks it when the answer comes,
 * before the caller's own callback runs. Both methods take the same path: they clear
 * IsInteractable, keep an ObjectRef to the button, and hand wrapped callbacks to
 * AdService::Instance, which must be set by then. The callbacks may be empty; the button is
 * unlocked all the same.
 */
#include "services/ads/AdServiceUiButtonExtension.hpp"

#include <utility>

#include "engine/scene/ObjectRef.hpp"
#include "services/ads/AdService.hpp"
#include "ui/buttons/UiButton.hpp"

namespace {

// The ad ends after a dispatch; the button may be gone by then.
void MakeInteractable(const engine::ObjectRef<UiButton>& button) {
    if (button.alive()) {
        button->IsInteractable = true;
    }
}

}  // namespace

void AdServiceUiButtonExtension::ShowInterstitial(UiButton& button, const std::string& trigger,
                                                  std::function<void()> onComplete) {
    // Cleared before the request: if the answer came inside the call, clearing it afterwards would
    // leave the button locked.
    button.IsInteractable = false;
    engine::ObjectRef<UiButton> ref(button);
    AdService::Instance->ShowInterstitial(trigger, [ref, onComplete = std::move(onComplete)] {
        // Unlocked first, so onComplete has the last word and may disable the button again.
        MakeInteractable(ref);
        if (onComplete) {
            onComplete();
        }
    });
}

void AdServiceUiButtonExtension::ShowRewardedVideo(UiButton& button, const std::string& trigger,
                                                   std::function<void()> onReward,
                                                   std::function<void()> onRewardedVideoFailed) {
    button.IsInteractable = false;
    engine::ObjectRef<UiButton> ref(button);
    AdService::Instance->ShowRewardedVideo(
        trigger,
        [ref, onReward = std::move(onReward)](bool success) {
            MakeInteractable(ref);
            // A video that closes without its reward ends here with success false: the button
            // comes back, but neither of the caller's callbacks runs.
            if (success && onReward) {
                onReward();
            }
        },
        [ref, onRewardedVideoFailed = std::move(onRewardedVideoFailed)] {
            MakeInteractable(ref);
            if (onRewardedVideoFailed) {
                onRewardedVideoFailed();
            }
        });
}
