#pragma once

#include <functional>
#include <string>

#include "services/ads/IAdProvider.hpp"

// The ad back end where there is none: no ad is ever ready, and a show asked for all the same ends at
// once without one. The ad service over it keeps its whole policy, so a run without ads behaves as
// one whose network has nothing to fill.
class NullAdProvider final : public IAdProvider {
public:
    void SetConsent(bool consent) override;
    void ShowBanner() override;
    void DestroyBanner() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed) override;
    void OnAppPause(bool pauseStatus) override;
};
