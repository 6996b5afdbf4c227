#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ecs/EntityRef.hpp"
#include "engine/log/Logger.hpp"
#include "engine/scene/Lifetime.hpp"
#include "model/app/AppEntity.hpp"
#include "model/app/AppListeners.hpp"
#include "services/ads/MainThreadAnswers.hpp"

class Contexts;
class IAdProvider;

// The one ad policy of the game: interstitials paced by level, time and skipped chances, rewarded
// videos for a benefit, the banner in step with AdsDisabled, and the loading overlay over every ad.
// One ad flow at a time: a request while one is under way is refused through its own callback.
class AdService : public IAnyContinueWithGdprConsentListener,
                  public IAnyAppInitializedListener,
                  public IAnyAppPausedListener,
                  public IAnyAppPausedRemovedListener,
                  public IAnyAdsDisabledListener,
                  public IAnyAdsDisabledRemovedListener {
public:
    // Set and cleared by InstalledServices alone; never empty while callers run.
    static inline std::unique_ptr<AdService> Instance;

    AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider);
    ~AdService() override;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    void ShowInterstitial(const std::string& trigger, std::function<void()> onComplete);
    void ForceShowInterstitial(const std::string& trigger, std::function<void()> onComplete);
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed);
    bool ShouldShowInterstitial() const;
    IAdProvider& adProvider() const { return *_adProvider; }

    void OnAnyContinueWithGdprConsent(AppEntity* entity) override;
    void OnAnyAppInitialized(AppEntity* entity) override;
    void OnAnyAppPaused(AppEntity* entity) override;
    void OnAnyAppPausedRemoved(AppEntity* entity) override;
    void OnAnyAdsDisabled(AppEntity* entity) override;
    void OnAnyAdsDisabledRemoved(AppEntity* entity) override;

private:
    void ShowBanner();
    // Covers the screen, then runs show after the theme's fade-in (unscaled), or at once.
    void StartAd(std::function<void()> show);
    void EndAd();
    // Hands a provider's continuation to the main thread; without a dispatcher it is dropped.
    void OnMain(std::function<void()> action);
    void OpenNoAdsPopup();

    engine::Logger& _logger;
    Contexts& _contexts;
    std::unique_ptr<IAdProvider> _adProvider;
    engine::EntityRef<AppEntity> _listener;
    bool _flowRunning = false;
    MainThreadAnswers _answers;
    // Provider results and delayed shows may arrive after the service is gone.
    engine::Lifetime _lifetime;
};
