/*
 * Turns the ad network's events into one answer per show for whoever asked for the ad. SetConsent
 * starts the network, and its initialized event subscribes the handlers and requests the first
 * ads. From then on a hidden ad requests the next at once, and a failure does so after
 * kRetrySeconds. A show stores its trigger and callbacks in members; the handlers read them on the
 * main thread, and the Completed and Failed methods move the callbacks out. There is one set of
 * these members per ad kind, so a second show of a kind must wait until the first has ended.
 */
#include "services/ads/MaxAdProvider.hpp"

#include <string>
#include <utility>

#include "engine/log/Logger.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/config/IServiceConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "services/ads/MaxConfigExtension.hpp"
#include "services/tracking/TrackingService.hpp"

namespace {

using engine::sdk::AdInfo;
using engine::sdk::AdKind;

// The wait does not grow: while loads keep failing, a new one is requested about two seconds after
// each failure.
constexpr float kRetrySeconds = 2.0f;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Instance is read when the event is handled, not when the handler is made, so a TrackingService
// must exist whenever an ad event runs.
template <class F>
void Track(F&& call) {
    call(*TrackingService::Instance);
}

}  // namespace

MaxAdProvider::MaxAdProvider(Contexts& contexts, const IServiceConfig& serviceConfig,
                             engine::sdk::AdNetwork& network)
    : _logger(engine::Logger::Get("MaxAdProvider")),
      _contexts(contexts),
      _network(network),
      _sdkKey(serviceConfig.MaxSdkKey()),
      _bannerPlace(serviceConfig.BannerPosition() == BannerPosition::Top
                       ? engine::sdk::AdNetwork::BannerPlace::TopCenter
                       : engine::sdk::AdNetwork::BannerPlace::BottomCenter),
      _bannerAdUnitId(MaxConfigExtension::BannerAdUnitId(serviceConfig)),
      _interstitialAdUnitId(MaxConfigExtension::InterstitialAdUnitId(serviceConfig)),
      _rewardedAdUnitId(MaxConfigExtension::RewardedAdUnitId(serviceConfig)),
      _answers(contexts.app(), _logger, "ad network answers are dropped") {
    // The marker entity holds this provider's address, which is how OnSdkInitialized finds it
    // again to destroy it.
    contexts.app().CreateEntity()->AddPendingInitialization(this);
}

MaxAdProvider::~MaxAdProvider() {
    // Ended first, so that answers still queued and retries still scheduled do nothing when their
    // turn comes.
    _lifetime.End();
    // The late-reward call captures this without the lifetime token, so it has to be cancelled by
    // hand.
    _lateReward.Kill();
    // The network outlives a run in tests; it must never call a provider that is gone.
    _network.SubscribeSdkInitialized(nullptr);
    _network.Subscribe(AdKind::Interstitial, {});
    _network.Subscribe(AdKind::Rewarded, {});
}

void MaxAdProvider::OnMain(std::function<void()> action) {
    // The action may run on a later frame, when this provider could be gone.
    _answers.Post(engine::Guarded(_lifetime.Token(), std::move(action)));
}

void MaxAdProvider::SetConsent(bool consent) {
    _logger.Info(std::string("MaxAdProvider has consent: ") + TrueFalse(consent));
    // Subscribed before Initialize, so an initialized event raised during that call is not missed.
    // The consent value travels inside the closure and is handed to the network in
    // OnSdkInitialized.
    _network.SubscribeSdkInitialized(
        [this, consent] { OnMain([this, consent] { OnSdkInitialized(consent); }); });
    _network.SetSdkKey(_sdkKey);
    _network.Initialize();
}

void MaxAdProvider::OnSdkInitialized(bool consent) {
    _logger.Debug("Initialize");
    _network.SetIsAgeRestrictedUser(false);
    _network.SetHasUserConsent(consent);
    // Read once, when the SDK has started. Rewarded videos are set up below whatever the flag
    // says.
    if (_contexts.app().areAdsDisabled()) {
        _logger.Debug("Initialize interstitials - Ignore because ads are disabled");
    } else {
        _logger.Debug("Initialize interstitials");
        InitializeInterstitialAds();
    }
    _logger.Debug("Initialize rewarded video");
    InitializeRewardedAds();
    // Done last, once the handlers are subscribed and the first loads requested. The check covers
    // a marker that is already gone, for instance if the initialized event came twice.
    if (AppEntity* pending = ContextsExtensions::GetEntityWithPendingInitialization(_contexts.app(), this)) {
        pending->Destroy();
    }
}

void MaxAdProvider::InitializeInterstitialAds() {
    _logger.Debug("InitializeInterstitialAds");
    engine::sdk::AdEventHandlers handlers;
    handlers.loaded = [](const AdInfo&) {};
    handlers.displayed = [this](const AdInfo&) {
        OnMain([this] {
            _logger.Debug("OnInterstitialDisplayedEvent");
            Track([&](TrackingService& t) { t.TrackInterstitialShow(_interstitialTrigger); });
        });
    };
    handlers.clicked = [this](const AdInfo&) {
        OnMain([this] {
            _logger.Debug("OnInterstitialClickedEvent");
            Track([&](TrackingService& t) { t.TrackInterstitialClick(_interstitialTrigger); });
        });
    };
    handlers.hidden = [this](const AdInfo&) {
        OnMain([this] {
            _logger.Debug("OnInterstitialHiddenEvent");
            InterstitialCompleted(true);
            LoadInterstitial();
        });
    };
    // Shared by load and display failures. A load failure with no show pending finds no callback
    // in InterstitialCompleted, so it is only logged, tracked and retried. The event name may be
    // kept as a bare pointer because both callers pass string literals.
    auto failed = [this](const char* event, int code) {
        OnMain([this, event, code] {
            _logger.Debug(event);
            Track([&](TrackingService& t) {
                t.TrackInterstitialFail(_interstitialTrigger, std::to_string(code));
            });
            InterstitialCompleted(false);
            RetryLater(&MaxAdProvider::LoadInterstitial);
        });
    };
    handlers.loadFailed = [failed](const std::string&, int code) {
        failed("OnInterstitialLoadFailedEvent", code);
    };
    handlers.displayFailed = [failed](const AdInfo&, int code) {
        failed("OnInterstitialAdFailedToDisplayEvent", code);
    };
    // The handlers go in before the first load, so its result cannot arrive unheard.
    _network.Subscribe(AdKind::Interstitial, std::move(handlers));
    LoadInterstitial();
}

void MaxAdProvider::InitializeRewardedAds() {
    _logger.Debug("InitializeRewardedAds");
    engine::sdk::AdEventHandlers handlers;
    handlers.loaded = [this](const AdInfo&) {
        // LoadRewardedAd sets the flag back to false, so it follows the load cycle: false from the
        // request on, true from the loaded event.
        OnMain([this] { _contexts.app().isRewardedVideoAvailable(true); });
    };
    handlers.displayed = [this](const AdInfo& info) {
        // The id is copied, since the action may run after the event has returned and its info
        // reference is no longer valid.
        OnMain([this, id = info.adId] {
            _logger.Debug("OnRewardedAdDisplayedEvent");
            // Rewards and closes are matched against this id: with ad 7 on display, a reward that
            // arrives late from ad 6 does not count for ad 7.
            _shownRewardedAd = id;
            Track([&](TrackingService& t) { t.TrackRewardedVideoShow(_rewardedVideoTrigger); });
        });
    };
    handlers.clicked = [this](const AdInfo&) {
        OnMain([this] {
            _logger.Debug("OnRewardedAdClickedEvent");
            Track([&](TrackingService& t) { t.TrackRewardedVideoClick(_rewardedVideoTrigger); });
        });
    };
    handlers.rewardReceived = [this](const AdInfo& info, const engine::sdk::AdReward& reward) {
        OnMain([this, id = info.adId, text = reward.ToString()] {
            _logger.Debug("OnRewardedAdReceivedRewardEvent " + text);
            if (id != _shownRewardedAd) {
                return;  // a reward of an earlier show, whose result was already given
            }
            _receivedReward = true;
            // The video already closed and waits for this reward: give the result now.
            if (_lateReward.IsActive()) {
                _lateReward.Kill();
                RewardedCompleted();
            }
        });
    };
    handlers.hidden = [this](const AdInfo& info) {
        OnMain([this, id = info.adId] {
            _logger.Debug("OnRewardedAdHiddenEvent");
            // Waits only if the displayed ad closed without its reward and a caller still expects
            // a result. A reward 0.2 seconds after the close ends the wait with true; if none
            // comes, the timer gives false at 0.5 seconds. With the reward already in, the result
            // goes out at once.
            if (id == _shownRewardedAd && !_receivedReward && _onRewardedVideo) {
                // Some networks send the reward just after the close; wait briefly for it.
                _lateReward = engine::TweenManager::Default().DelayedCall(
                    kLateRewardSeconds, [this] { RewardedCompleted(); }, /*unscaled=*/true);
            } else {
                RewardedCompleted();
            }
            LoadRewardedAd();
        });
    };
    // A load failure while no show is pending finds both callbacks empty in RewardedFailed, so
    // nobody is called and only the log, the tracking and the retry remain.
    auto failed = [this](std::string event, int code) {
        OnMain([this, event = std::move(event), code] {
            _logger.Debug(event + " " + std::to_string(code));
            Track([&](TrackingService& t) {
                t.TrackRewardedVideoFail(_rewardedVideoTrigger, std::to_string(code));
            });
            RewardedFailed();
            RetryLater(&MaxAdProvider::LoadRewardedAd);
        });
    };
    handlers.loadFailed = [failed](const std::string&, int code) {
        failed("OnRewardedAdLoadFailedEvent", code);
    };
    handlers.displayFailed = [failed](const AdInfo&, int code) {
        failed("OnRewardedAdFailedToDisplayEvent", code);
    };
    _network.Subscribe(AdKind::Rewarded, std::move(handlers));
    LoadRewardedAd();
}

// The banner is known to the network by its ad unit id alone; DestroyBanner uses the same id to
// take it down.
void MaxAdProvider::ShowBanner() {
    const bool top = _bannerPlace == engine::sdk::AdNetwork::BannerPlace::TopCenter;
    _logger.Debug(std::string("ShowBanner ") + (top ? "TopCenter" : "BottomCenter"));
    _network.CreateBanner(_bannerAdUnitId, _bannerPlace);
    _network.ShowBanner(_bannerAdUnitId);
}

void MaxAdProvider::DestroyBanner() {
    _logger.Debug("DestroyBanner");
    _network.HideBanner(_bannerAdUnitId);
    _network.DestroyBanner(_bannerAdUnitId);
}

void MaxAdProvider::LoadInterstitial() {
    _logger.Debug("LoadInterstitial");
    _network.Load(AdKind::Interstitial, _interstitialAdUnitId);
}

bool MaxAdProvider::IsInterstitialReady() const {
    return _network.IsReady(AdKind::Interstitial, _interstitialAdUnitId);
}

void MaxAdProvider::ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) {
    // With nothing loaded, the caller gets false before this method returns, and the trigger and
    // callback stored by an earlier show stay untouched.
    if (!IsInterstitialReady()) {
        _logger.Debug("ShowInterstitial - not loaded yet");
        if (onComplete) {
            onComplete(false);
        }
        return;
    }
    _logger.Debug("ShowInterstitial");
    // Trigger and callback are stored before Show, because the events it sets off read them.
    _interstitialTrigger = trigger;
    _onInterstitialComplete = std::move(onComplete);
    _network.Show(AdKind::Interstitial, _interstitialAdUnitId);
}

// Answers a show at most once: a second hidden or failed event finds the member empty and calls
// nobody.
void MaxAdProvider::InterstitialCompleted(bool success) {
    // Taken out first: the callback may start the next show.
    std::function<void(bool)> onComplete = std::move(_onInterstitialComplete);
    // A moved-from std::function may still hold something, so it is emptied explicitly; the next
    // event's check relies on that.
    _onInterstitialComplete = nullptr;
    if (onComplete) {
        onComplete(success);
    }
}

void MaxAdProvider::LoadRewardedAd() {
    _logger.Debug("LoadRewardedAd");
    // Cleared before the request, so a loaded event handled during Load is not overwritten with
    // false.
    _contexts.app().isRewardedVideoAvailable(false);
    _network.Load(AdKind::Rewarded, _rewardedAdUnitId);
}

bool MaxAdProvider::IsRewardedVideoReady() const {
    return _network.IsReady(AdKind::Rewarded, _rewardedAdUnitId);
}

void MaxAdProvider::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                      std::function<void()> onRewardedVideoFailed) {
    // The refusal comes inside this call and through the failure callback alone; onRewardedVideo
    // is not called.
    if (!IsRewardedVideoReady()) {
        _logger.Debug("ShowRewardedVideo - not loaded yet");
        if (onRewardedVideoFailed) {
            onRewardedVideoFailed();
        }
        return;
    }
    _logger.Debug("ShowRewardedVideo");
    _rewardedVideoTrigger = trigger;
    _onRewardedVideo = std::move(onRewardedVideo);
    _onRewardedVideoFailed = std::move(onRewardedVideoFailed);
    // Both are reset before Show, so the previous video's reward cannot count for this one. Zero
    // means no ad of this show has been displayed yet; the displayed event puts the real id in.
    _receivedReward = false;
    _shownRewardedAd = 0;
    _network.Show(AdKind::Rewarded, _rewardedAdUnitId);
}

// Both notices end the show: whichever comes first takes both callbacks, so a failure followed by a
// stray hidden event (or the other way round) never gives the caller two answers.
void MaxAdProvider::RewardedCompleted() {
    std::function<void(bool)> onResult = std::move(_onRewardedVideo);
    _onRewardedVideo = nullptr;
    _onRewardedVideoFailed = nullptr;
    if (!onResult) {
        return;
    }
    // Only an earned reward is tracked as a completion. A video closed early still reaches
    // onResult, with false.
    if (_receivedReward) {
        Track([&](TrackingService& t) { t.TrackRewardedVideoComplete(_rewardedVideoTrigger); });
    }
    onResult(_receivedReward);
}

void MaxAdProvider::RewardedFailed() {
    std::function<void()> onFailed = std::move(_onRewardedVideoFailed);
    _onRewardedVideoFailed = nullptr;
    _onRewardedVideo = nullptr;
    _lateReward.Kill();
    if (onFailed) {
        onFailed();
    }
}

// Takes the load method as a member pointer, so both ad kinds share one retry. The handle is not
// kept and the destructor cannot cancel the call, hence the lifetime guard. Unscaled time keeps
// the retry coming while game time is slowed or stopped.
void MaxAdProvider::RetryLater(void (MaxAdProvider::*load)()) {
    engine::TweenManager::Default().DelayedCall(
        kRetrySeconds, engine::Guarded(_lifetime.Token(), [this, load] { (this->*load)(); }),
        /*unscaled=*/true);
}

void MaxAdProvider::OnAppPause(bool) {}
