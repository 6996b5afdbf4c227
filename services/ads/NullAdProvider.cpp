/*
 * Holds no state and answers inside the call, so a caller must be ready for its callback before
 * the show method returns.
 */
#include "services/ads/NullAdProvider.hpp"

void NullAdProvider::SetConsent(bool) {}

void NullAdProvider::ShowBanner() {}

void NullAdProvider::DestroyBanner() {}

bool NullAdProvider::IsInterstitialReady() const {
    return false;
}

void NullAdProvider::ShowInterstitial(const std::string&, std::function<void(bool)> onComplete) {
    if (onComplete) {
        onComplete(false);
    }
}

bool NullAdProvider::IsRewardedVideoReady() const {
    return false;
}

// The result callback is ignored, so the caller gets the failure alone, never both answers.
void NullAdProvider::ShowRewardedVideo(const std::string&, std::function<void(bool)>,
                                       std::function<void()> onRewardedVideoFailed) {
    if (onRewardedVideoFailed) {
        onRewardedVideoFailed();
    }
}

void NullAdProvider::OnAppPause(bool) {}
