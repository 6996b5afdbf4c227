#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine::sdk {

enum class AdKind { Interstitial, Rewarded };

// What a real mediation SDK hands with every event: the ad unit and the one ad it is about.
struct AdInfo {
    std::string adUnitId;
    std::uint64_t adId = 0;  // unique per loaded ad, so late events can be matched to their show
};

struct AdReward {
    std::string label = "coins";
    int amount = 1;
    std::string ToString() const { return "Reward: " + std::to_string(amount) + " " + label; }
};

struct AdEventHandlers {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&, const AdReward&)> rewardReceived;  // rewarded ads only
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const std::string& adUnitId, int errorCode)> loadFailed;
    std::function<void(const AdInfo&, int errorCode)> displayFailed;
};

// The orders in which real SDKs have been seen to end a show; the simulated network can play each.
enum class ShowEnding {
    Normal,                     // (reward) then hidden
    RewardAfterHidden,          // hidden, then the reward of that ad
    FailedToDisplay,            // failed to display only
    FailedToDisplayThenHidden,  // failed to display, then a stray hidden
    HiddenTwice,                // (reward) then hidden, then hidden again
};

struct AdNetworkSettings {
    double initializeSeconds = 0.0;  // ready at its next update: a desktop start should not wait
    double loadSeconds = 1.0;
    // Share of loads that fill; the others fail with one of failureCodes in turn.
    double fillRate = 1.0;
    std::vector<int> failureCodes{204, -1009};  // no fill, no network
    double expirySeconds = 3600.0;              // a loaded ad no longer shows after this
    double countdownSeconds = 5.0;              // before the close button, and until a rewarded ad's reward
    // Closes a show by itself when its countdown ends: headless runs and tests have nobody to click.
    bool autoClose = true;
    // Delivers every event from a thread of the network's own, as SDKs on phones may.
    bool eventsOnThread = false;
    std::uint32_t seed = 7;
};

// A simulated ad mediation network behind the operations a mediation SDK offers. Time moves only in
// Update, so headless runs and tests are deterministic on their clock. Keys and ad unit ids are kept
// only to be compared; nothing here logs them.
class AdNetwork {
public:
    // The network of the running program; a default one until something is installed.
    static AdNetwork& Current();
    static void Use(AdNetwork* network);

    explicit AdNetwork(AdNetworkSettings settings = {});
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    AdNetworkSettings& settings() { return _settings; }

    // The SDK's operations.
    void SubscribeSdkInitialized(std::function<void()> handler);
    void SetSdkKey(const std::string& key);
    void Initialize();
    bool isInitialized() const { return _initialized; }
    void SetIsAgeRestrictedUser(bool value) { _ageRestricted = value; }
    void SetHasUserConsent(bool value) { _userConsent = value; }
    bool hasUserConsent() const { return _userConsent; }
    bool isAgeRestrictedUser() const { return _ageRestricted; }
    void Subscribe(AdKind kind, AdEventHandlers handlers);
    void Load(AdKind kind, const std::string& adUnitId);
    bool IsReady(AdKind kind, const std::string& adUnitId) const;
    void Show(AdKind kind, const std::string& adUnitId);

    enum class BannerPlace { TopCenter, BottomCenter };
    void CreateBanner(const std::string& adUnitId, BannerPlace place);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);

    // Advances the network's clock and delivers what falls due.
    void Update(double seconds);

    // The ad on screen, for the window's overlay.
    struct Showing {
        AdKind kind;
        AdInfo info;
        double remaining = 0.0;  // countdown seconds left
        bool rewarded = false;   // the reward was granted
    };
    const std::optional<Showing>& showing() const { return _showing; }
    // An interstitial closes once its countdown is over; a rewarded video any time, without its reward
    // before the countdown ends.
    bool canClose() const {
        return _showing && (_showing->remaining <= 0.0 || _showing->kind == AdKind::Rewarded);
    }
    // The player's close and click on the showing ad; ignored while nothing can be closed or shown.
    void Close();
    void Click();

    struct Banner {
        bool created = false;
        bool visible = false;
        BannerPlace place = BannerPlace::BottomCenter;
    };
    const Banner& banner() const { return _banner; }

    // The SDK's own debugger screen. Here it says so in the log and is marked shown, for the window's
    // overlay, until it is hidden.
    void ShowMediationDebugger();
    void HideMediationDebugger() { _mediationDebuggerShown = false; }
    bool mediationDebuggerShown() const { return _mediationDebuggerShown; }

    // Tests script the outcome of the next loads and shows, ahead of the settings.
    void ScriptNextLoad(AdKind kind, std::optional<int> errorCode);
    void ScriptNextShowEnding(AdKind kind, ShowEnding ending, int errorCode = -23);

private:
    struct Slot {
        AdEventHandlers handlers;
        std::optional<AdInfo> loaded;
        double loadedAt = 0.0;
        std::vector<std::optional<int>> scriptedLoads;
        std::vector<std::pair<ShowEnding, int>> scriptedEndings;
        ShowEnding ending = ShowEnding::Normal;
        int endingCode = 0;
    };
    struct Pending {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };

    Slot& SlotOf(AdKind kind) { return kind == AdKind::Interstitial ? _interstitial : _rewarded; }
    const Slot& SlotOf(AdKind kind) const { return kind == AdKind::Interstitial ? _interstitial : _rewarded; }
    void At(double delay, std::function<void()> action);
    // Hands one event to its handler, on the network's thread when configured to.
    void Deliver(std::function<void()> event);
    void EndShow();

    AdNetworkSettings _settings;
    double _now = 0.0;
    std::uint64_t _order = 0;
    std::uint64_t _nextAdId = 1;
    std::vector<Pending> _pending;
    std::function<void()> _initializedHandler;
    bool _initializing = false;
    bool _initialized = false;
    bool _hasKey = false;
    bool _ageRestricted = false;
    bool _userConsent = false;
    Slot _interstitial;
    Slot _rewarded;
    std::optional<Showing> _showing;
    Banner _banner;
    bool _mediationDebuggerShown = false;
    std::mt19937 _random;
    std::size_t _failureIndex = 0;
};

}  // namespace engine::sdk
