#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Lifetime.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "services/ads/IAdProvider.hpp"
#include "services/ads/MainThreadAnswers.hpp"

class Contexts;
class IServiceConfig;
namespace engine {
class Logger;
}  // namespace engine

// The ad provider over the mediation SDK: starts it once consent is known, keeps one interstitial and
// one rewarded video loaded, reports every ad event with its placement, and holds a start-up marker
// until the SDK is ready. SDK events may come from any thread; each is handled on the main thread.
class MaxAdProvider : public IAdProvider {
public:
    MaxAdProvider(Contexts& contexts, const IServiceConfig& serviceConfig,
                  engine::sdk::AdNetwork& network = engine::sdk::AdNetwork::Current());
    ~MaxAdProvider() override;
    MaxAdProvider(const MaxAdProvider&) = delete;
    MaxAdProvider& operator=(const MaxAdProvider&) = delete;

    void SetConsent(bool consent) override;
    void ShowBanner() override;
    void DestroyBanner() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed) override;
    void OnAppPause(bool pauseStatus) override;

    // How long a rewarded video that closed without its reward waits for a late reward of the same ad.
    static constexpr float kLateRewardSeconds = 0.5f;

private:
    void OnSdkInitialized(bool consent);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void InterstitialCompleted(bool success);
    void RewardedCompleted();
    void RewardedFailed();
    void RetryLater(void (MaxAdProvider::*load)());
    // Runs an SDK event on the main thread: at once there, else at the dispatcher's next run; without a
    // dispatcher it is dropped.
    void OnMain(std::function<void()> action);

    engine::Logger& _logger;
    Contexts& _contexts;
    engine::sdk::AdNetwork& _network;
    std::string _sdkKey;
    engine::sdk::AdNetwork::BannerPlace _bannerPlace;
    std::string _bannerAdUnitId;
    std::string _interstitialAdUnitId;
    std::string _interstitialTrigger;
    std::function<void(bool)> _onInterstitialComplete;
    std::string _rewardedAdUnitId;
    std::string _rewardedVideoTrigger;
    std::function<void(bool)> _onRewardedVideo;
    std::function<void()> _onRewardedVideoFailed;
    bool _receivedReward = false;
    std::uint64_t _shownRewardedAd = 0;  // the ad of the pending show, once displayed
    engine::TweenHandle _lateReward;
    MainThreadAnswers _answers;
    engine::Lifetime _lifetime;
};
