#pragma once

#include <functional>
#include <string>

// The seam between the ad policy and an ad back end.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    // Once, when the consent flow has finished; starts the back end.
    virtual void SetConsent(bool consent) = 0;
    virtual void ShowBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // onComplete once: true after the ad was closed, false when none was shown.
    virtual void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    // Exactly one of the two, once: the result with whether the reward was earned, or the failure.
    virtual void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                   std::function<void()> onRewardedVideoFailed) = 0;
    virtual void OnAppPause(bool pauseStatus) = 0;
};
