/*
 * Decides when ads run and carries each one from request to callback. A request passes its checks,
 * StartAd raises the loading and ad flags and waits for the fade, the provider shows the ad, and
 * its answer returns through OnMain, where EndAd lowers the flags before the caller hears the
 * result. One flow runs at a time, guarded by _flowRunning. Interstitials are paced by a time
 * stamp and a skip count kept in the app context, while banners follow the ads-disabled flag.
 */
#include "services/ads/AdService.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/tween/TweenManager.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "services/ads/IAdProvider.hpp"
#include "services/time/TimeService.hpp"
#include "shell/views/ViewGameContextExtension.hpp"

namespace {

std::chrono::system_clock::time_point UtcNow() {
    return TimeService::Instance->UtcNow();
}

double SecondsSince(std::chrono::system_clock::time_point then) {
    return std::chrono::duration<double>(UtcNow() - then).count();
}

template <class F, class... Args>
void Call(const F& callback, Args... args) {
    // Invoking an empty std::function throws, so callers may leave a callback out.
    if (callback) {
        callback(args...);
    }
}

}  // namespace

// The provider is used without null checks from here on, so a real one has to be passed. One
// entity carries all the listener registrations, and destroying it in the destructor ends them
// together.
AdService::AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider)
    : _logger(engine::Logger::Get("AdService")),
      _contexts(contexts),
      _adProvider(std::move(adProvider)),
      _answers(contexts.app(), _logger, "ad results are dropped") {
    AppEntity* listener = contexts.app().CreateEntity();
    listener->AddAnyContinueWithGdprConsentListener(this);
    listener->AddAnyAppInitializedListener(this);
    listener->AddAnyAppPausedListener(this);
    listener->AddAnyAppPausedRemovedListener(this);
    listener->AddAnyAdsDisabledListener(this);
    listener->AddAnyAdsDisabledRemovedListener(this);
    _listener = engine::EntityRef<AppEntity>(listener);
}

AdService::~AdService() {
    // Ended first, so that delayed and queued actions, which capture this, no longer run once
    // teardown has begun.
    _lifetime.End();
    if (AppEntity* listener = _listener.get()) {
        listener->Destroy();
    }
}

bool AdService::ShouldShowInterstitial() const {
    return !_contexts.app().areAdsDisabled() && _adProvider->IsInterstitialReady();
}

void AdService::OnAnyContinueWithGdprConsent(AppEntity*) {
    AppContext& app = _contexts.app();
    // Only a recorded OptOut gives false; an absent value gives true.
    const bool consent = !(app.hasGdprAdvertising() && app.gdprAdvertising().Value == GdprStatus::OptOut);
    _adProvider->SetConsent(consent);
}

void AdService::OnAnyAppInitialized(AppEntity*) {
    _logger.Debug("OnAnyAppInitialized");
    AppContext& app = _contexts.app();
    const IGameConfig& game = _contexts.config().game();
    auto now = UtcNow();
    if (app.isFirstSession()) {
        // Dating the stamp ahead lengthens the first ad-free period. With FirstAdFreeSeconds 300
        // and AdFreeSeconds 120 it lies 180 s in the future, so elapsed time starts at -180 and
        // reaches 120 after 300 s. A first value below the normal one adds nothing. The skip count
        // can still end the period earlier.
        now += std::chrono::seconds(std::max(0, game.FirstAdFreeSeconds() - game.AdFreeSeconds()));
    }
    app.SetLastInterstitial(now);
    app.SetSkippedInterstitial(0);
    ShowBanner();
}

void AdService::OnAnyAppPaused(AppEntity*) {
    _logger.Debug("OnAnyAppPaused");
    _adProvider->OnAppPause(true);
}

void AdService::OnAnyAppPausedRemoved(AppEntity*) {
    _logger.Debug("OnAnyAppPausedRemoved");
    _adProvider->OnAppPause(false);
}

void AdService::OnAnyAdsDisabled(AppEntity*) {
    _logger.Debug("OnAnyAdsDisabled");
    _logger.Debug("DestroyBanner");
    _adProvider->DestroyBanner();
}

void AdService::OnAnyAdsDisabledRemoved(AppEntity*) {
    _logger.Debug("OnAnyAdsDisabledRemoved");
    ShowBanner();
}

void AdService::ShowBanner() {
    if (_contexts.app().areAdsDisabled()) {
        _logger.Debug("ShowBanner - Ignore because ads are disabled");
        return;
    }
    _logger.Debug("ShowBanner");
    _adProvider->ShowBanner();
}

// A refused request runs onComplete at once, so the caller's flow goes on whether or not an ad was
// shown.
void AdService::ShowInterstitial(const std::string& trigger, std::function<void()> onComplete) {
    if (_flowRunning) {
        _logger.Debug("ShowInterstitial - refused: another ad is under way");
        Call(onComplete);
        return;
    }
    if (!ShouldShowInterstitial()) {
        Call(onComplete);
        return;
    }
    AppContext& app = _contexts.app();
    const IGameConfig& game = _contexts.config().game();
    GameContext& gameContext = _contexts.game();
    // With RatePopupLevelStart 5, level values up to 5 get no interstitial and 6 is the first that
    // may. Without a current level this check does not apply.
    if (gameContext.hasCurrentLevel() && gameContext.currentLevel().Value < game.RatePopupLevelStart() + 1) {
        Call(onComplete);
        return;
    }
    // The pacing clock starts with AppInitialized; nothing is shown before it.
    if (!app.hasLastInterstitial() || !app.hasSkippedInterstitial()) {
        Call(onComplete);
        return;
    }
    const double elapsed = SecondsSince(app.lastInterstitial().Value);
    const int skipped = app.skippedInterstitial().Value;
    // Either enough time or enough skipped requests lets an ad through. With AdFreeSkips 3, three
    // early requests are counted and passed over, and the fourth shows an ad even if the time is
    // not up.
    if (!(elapsed >= game.AdFreeSeconds() || skipped >= game.AdFreeSkips())) {
        _logger.Debug("ShowInterstitial - skip " + std::to_string(skipped));
        app.ReplaceSkippedInterstitial(skipped + 1);
        Call(onComplete);
        return;
    }
    _logger.Debug("ShowInterstitial");
    StartAd([this, trigger, onComplete] {
        _adProvider->ShowInterstitial(trigger, [this, onComplete](bool success) {
            OnMain([this, onComplete, success] {
                _logger.Debug("ShowInterstitial - onComplete");
                // An ad that failed to show leaves the clock and the count alone, so the next
                // request is still due.
                if (success) {
                    AppContext& app = _contexts.app();
                    app.ReplaceLastInterstitial(UtcNow());
                    app.ReplaceSkippedInterstitial(0);
                }
                EndAd();
                Call(onComplete);
            });
        });
    });
}

// Bypasses the level and pacing checks, and leaves the pacing clock and skip count as they were.
// Disabled ads and a provider that is not ready still refuse it.
void AdService::ForceShowInterstitial(const std::string& trigger, std::function<void()> onComplete) {
    if (_flowRunning || !ShouldShowInterstitial()) {
        Call(onComplete);
        return;
    }
    _logger.Debug("ForceShowInterstitial");
    StartAd([this, trigger, onComplete] {
        _adProvider->ShowInterstitial(trigger, [this, onComplete](bool) {
            OnMain([this, onComplete] {
                _logger.Debug("Interstitial - onComplete");
                EndAd();
                Call(onComplete);
            });
        });
    });
}

void AdService::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                  std::function<void()> onRewardedVideoFailed) {
    if (_flowRunning) {
        _logger.Debug("ShowRewardedVideo - refused: another ad is under way");
        Call(onRewardedVideoFailed);
        return;
    }
    // The ads-disabled flag is not consulted: rewarded videos stay on offer when interstitials and
    // banners are off.
    if (!_adProvider->IsRewardedVideoReady()) {
        _logger.Debug("ShowRewardedVideo - not ready");
        OpenNoAdsPopup();
        Call(onRewardedVideoFailed);
        return;
    }
    _logger.Debug("ShowRewardedVideo");
    StartAd([this, trigger, onRewardedVideo, onRewardedVideoFailed] {
        _adProvider->ShowRewardedVideo(
            trigger,
            [this, onRewardedVideo](bool success) {
                OnMain([this, onRewardedVideo, success] {
                    _logger.Debug(std::string("OnRewardedVideo - ") + (success ? "True" : "False"));
                    AppContext& app = _contexts.app();
                    if (success && app.hasLastInterstitial()) {
                        const auto s = static_cast<long long>(SecondsSince(app.lastInterstitial().Value));
                        const int half = _contexts.config().game().AdFreeSeconds() / 2;
                        // A watched video guarantees at least half an ad-free period from now, and
                        // never shortens what is left. With AdFreeSeconds 120, after 100 s the
                        // stamp moves to 60 s ago, leaving 60 s instead of 20; after 40 s it
                        // stays, leaving 80.
                        if (half < s) {
                            app.ReplaceLastInterstitial(UtcNow() - std::chrono::seconds(half));
                        }
                    }
                    // Comes before the callback, which could otherwise not start another ad:
                    // _flowRunning would refuse it.
                    EndAd();
                    Call(onRewardedVideo, success);
                });
            },
            [this, onRewardedVideoFailed] {
                OnMain([this, onRewardedVideoFailed] {
                    _logger.Debug("ShowRewardedVideo - fail");
                    EndAd();
                    OpenNoAdsPopup();
                    Call(onRewardedVideoFailed);
                });
            });
    });
}

void AdService::StartAd(std::function<void()> show) {
    AppContext& app = _contexts.app();
    // Set before the fade, so a second request during the wait is refused as well.
    _flowRunning = true;
    app.isAsyncLoading(true);
    app.asyncLoadingEntity()->isAsyncLoadingFadeIn(true);
    // A flag left from the previous ad waits for the cleanup that would also take this one's.
    if (app.isShowingAd()) {
        app.isShowingAd(false);
    }
    app.isShowingAd(true);
    const float fadeIn =
        _contexts.config().hasThemeConfig() ? _contexts.config().theme().AsyncLoadingFadeInDuration() : 0.0f;
    // With no theme configuration or no fade time, the ad is shown within this call.
    if (fadeIn <= 0.0f) {
        show();
        return;
    }
    engine::TweenManager::Default().DelayedCall(fadeIn, engine::Guarded(_lifetime.Token(), std::move(show)),
                                                /*unscaled=*/true);
}

void AdService::EndAd() {
    AppContext& app = _contexts.app();
    _flowRunning = false;
    app.isAsyncLoading(false);
    if (app.isShowingAd()) {
        // The flag's entity is only marked here and goes with the later cleanup, which is why
        // StartAd may still find it set.
        app.showingAdEntity()->isDestroyed(true);
    }
}

void AdService::OnMain(std::function<void()> action) {
    // The action captures this, so it is tied to the lifetime token and dropped if the service
    // ends while it is queued.
    _answers.Post(engine::Guarded(_lifetime.Token(), std::move(action)));
}

void AdService::OpenNoAdsPopup() {
    ViewGameContextExtension::CreateGamePopup(_contexts.game(), "NoAdsPopup", false);
}
