/*
 * Plays an ad SDK from queued actions and per-kind slots. Initialize and Load only queue work
 * through At, and Update moves the clock and runs what has fallen due, while Show, Close and Click
 * deliver their events before they return. Each ad kind has its own handlers, loaded ad and
 * scripts, but both share one clock, one queue and one show at a time. Nothing here takes a lock,
 * so the calls belong on one thread.
 */
#include "engine/sdk/ads/AdNetwork.hpp"

#include <algorithm>
#include <string>
#include <thread>
#include <utility>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"

namespace engine::sdk {

namespace {

// Holding the pointer inside a function makes it usable during static initialization of other
// files. It does not own the network.
AdNetwork*& Installed() {
    static AdNetwork* network = nullptr;
    return network;
}

[[maybe_unused]] const bool kRegistered = ProcessState::Global().Register(
    ProcessState::Stage::Values, "AdNetwork", [] { AdNetwork::Use(nullptr); });

}  // namespace

// The fallback is built on the first call that finds nothing installed and then keeps its state.
// Handlers subscribed on it do not carry over to a network installed later.
AdNetwork& AdNetwork::Current() {
    if (Installed() == nullptr) {
        static AdNetwork fallback;
        return fallback;
    }
    return *Installed();
}

void AdNetwork::Use(AdNetwork* network) {
    Installed() = network;
}

// The seed is read from _settings because the parameter has been moved from by then; this relies
// on _settings being declared before _random.
AdNetwork::AdNetwork(AdNetworkSettings settings) : _settings(std::move(settings)), _random(_settings.seed) {}

AdNetwork::~AdNetwork() {
    // Destroying a network that is not the installed one must leave the installed one in place.
    if (Installed() == this) {
        Installed() = nullptr;
    }
}

void AdNetwork::SubscribeSdkInitialized(std::function<void()> handler) {
    _initializedHandler = std::move(handler);
}

void AdNetwork::SetSdkKey(const std::string& key) {
    _hasKey = !key.empty();
}

void AdNetwork::Initialize() {
    if (_initializing || _initialized) {
        return;
    }
    _initializing = true;
    // Even a delay of 0 waits for the next Update, so a handler subscribed after Initialize but
    // before that update is still called.
    At(_settings.initializeSeconds, [this] {
        _initialized = true;
        if (_initializedHandler) {
            Deliver(_initializedHandler);
        }
    });
}

void AdNetwork::Subscribe(AdKind kind, AdEventHandlers handlers) {
    SlotOf(kind).handlers = std::move(handlers);
}

void AdNetwork::Load(AdKind kind, const std::string& adUnitId) {
    At(_settings.loadSeconds, [this, kind, adUnitId] {
        Slot& slot = SlotOf(kind);
        std::optional<int> error;
        // A scripted outcome wins over every other check, initialization included; an empty
        // optional scripts a successful load. It is taken when the load falls due, not when Load
        // is called.
        if (!slot.scriptedLoads.empty()) {
            error = slot.scriptedLoads.front();
            slot.scriptedLoads.erase(slot.scriptedLoads.begin());
        } else if (!_initialized || adUnitId.empty()) {
            error = -1;  // what SDKs answer before initialization or for an unknown unit
        } else if (std::uniform_real_distribution<double>(0.0, 1.0)(_random) >= _settings.fillRate &&
                   !_settings.failureCodes.empty()) {
            // Codes rotate over the failures of both kinds: with {204, -1009} they run 204, -1009,
            // 204. An empty list turns every such failure into a fill.
            error = _settings.failureCodes[_failureIndex++ % _settings.failureCodes.size()];
        }
        if (error) {
            slot.loaded.reset();
            if (slot.handlers.loadFailed) {
                // The handler is captured by copy, so it may subscribe anew while it runs without
                // destroying itself.
                Deliver([handler = slot.handlers.loadFailed, adUnitId, code = *error] {
                    handler(adUnitId, code);
                });
            }
            return;
        }
        slot.loaded = AdInfo{adUnitId, _nextAdId++};
        slot.loadedAt = _now;
        if (slot.handlers.loaded) {
            Deliver([handler = slot.handlers.loaded, info = *slot.loaded] { handler(info); });
        }
    });
}

bool AdNetwork::IsReady(AdKind kind, const std::string& adUnitId) const {
    const Slot& slot = SlotOf(kind);
    // The age limit is exclusive: an ad loaded at 10 with an expiry of 3600 is ready until just
    // before 3610. A show of either kind makes both kinds unready.
    return slot.loaded && slot.loaded->adUnitId == adUnitId &&
           _now - slot.loadedAt < _settings.expirySeconds && !_showing;
}

void AdNetwork::Show(AdKind kind, const std::string& adUnitId) {
    Slot& slot = SlotOf(kind);
    ShowEnding ending = ShowEnding::Normal;
    int code = -23;  // "already showing / not ready" of common SDKs
    if (!slot.scriptedEndings.empty()) {
        std::tie(ending, code) = slot.scriptedEndings.front();
        slot.scriptedEndings.erase(slot.scriptedEndings.begin());
    }
    // Copied before the slot is cleared, since the events below still need it. Ids of loaded ads
    // start at 1, so 0 means no ad was loaded.
    const AdInfo info = slot.loaded ? *slot.loaded : AdInfo{adUnitId, 0};
    if (!IsReady(kind, adUnitId) || ending == ShowEnding::FailedToDisplay ||
        ending == ShowEnding::FailedToDisplayThenHidden) {
        slot.loaded.reset();
        if (slot.handlers.displayFailed) {
            Deliver([handler = slot.handlers.displayFailed, info, code] { handler(info, code); });
        }
        if (ending == ShowEnding::FailedToDisplayThenHidden && slot.handlers.hidden) {
            Deliver([handler = slot.handlers.hidden, info] { handler(info); });
        }
        return;
    }
    slot.loaded.reset();
    slot.ending = ending;
    slot.endingCode = code;
    _showing = Showing{kind, info, _settings.countdownSeconds, false};
    if (slot.handlers.displayed) {
        Deliver([handler = slot.handlers.displayed, info] { handler(info); });
    }
    // Update ends only shows whose countdown was above zero, so one without a countdown has to end
    // here.
    if (_settings.countdownSeconds <= 0.0 && _settings.autoClose) {
        EndShow();
    }
}

void AdNetwork::Update(double seconds) {
    if (seconds > 0.0) {
        _now += seconds;
    }
    if (_showing && _showing->remaining > 0.0) {
        _showing->remaining -= seconds;
        if (_showing->remaining <= 0.0) {
            _showing->remaining = 0.0;
            // The reward is only earned here and handed out by EndShow. With a 5 second countdown
            // and steps of 2, the third update gets here.
            _showing->rewarded = _showing->kind == AdKind::Rewarded;
            if (_settings.autoClose) {
                EndShow();
            }
        }
    }
    // Due actions may schedule more; run in due order, ties in the order they were made.
    while (true) {
        auto due = std::min_element(_pending.begin(), _pending.end(), [](const Pending& a, const Pending& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        if (due == _pending.end() || due->due > _now) {
            break;
        }
        // The action is moved out and erased before it runs, because it may queue more and
        // invalidate the iterator. The clock already stands at the end of the step: a 1 second
        // load queued during Update(5) from 0 falls due at 6.
        std::function<void()> action = std::move(due->action);
        _pending.erase(due);
        action();
    }
}

void AdNetwork::Close() {
    if (canClose()) {
        EndShow();
    }
}

void AdNetwork::ShowMediationDebugger() {
    engine::Logger::Get("AdNetwork")
        .Info(std::string("Mediation debugger shown; SDK ") +
              (_initialized ? "initialized" : "not initialized") + ", interstitial " +
              (_interstitial.loaded ? "loaded" : "not loaded") + ", rewarded video " +
              (_rewarded.loaded ? "loaded" : "not loaded"));
    _mediationDebuggerShown = true;
}

void AdNetwork::Click() {
    if (!_showing) {
        return;
    }
    const Slot& slot = SlotOf(_showing->kind);
    if (slot.handlers.clicked) {
        Deliver([handler = slot.handlers.clicked, info = _showing->info] { handler(info); });
    }
}

void AdNetwork::EndShow() {
    const Showing show = *_showing;
    // Cleared before any event goes out, so that a hidden handler can show the next ad at once.
    _showing.reset();
    const Slot& slot = SlotOf(show.kind);
    const bool rewarded = show.kind == AdKind::Rewarded && show.rewarded;
    auto reward = [&] {
        if (rewarded && slot.handlers.rewardReceived) {
            Deliver(
                [handler = slot.handlers.rewardReceived, info = show.info] { handler(info, AdReward{}); });
        }
    };
    auto hidden = [&] {
        if (slot.handlers.hidden) {
            Deliver([handler = slot.handlers.hidden, info = show.info] { handler(info); });
        }
    };
    switch (slot.ending) {
        case ShowEnding::RewardAfterHidden:
            hidden();
            reward();
            break;
        case ShowEnding::HiddenTwice:
            reward();
            hidden();
            hidden();
            break;
        // Covers Normal; the failed-to-display endings never start a show and so do not get here.
        default:
            reward();
            hidden();
            break;
    }
}

void AdNetwork::CreateBanner(const std::string&, BannerPlace place) {
    _banner = Banner{true, false, place};
}

void AdNetwork::ShowBanner(const std::string&) {
    if (_banner.created) {
        _banner.visible = true;
    }
}

void AdNetwork::HideBanner(const std::string&) {
    _banner.visible = false;
}

void AdNetwork::DestroyBanner(const std::string&) {
    _banner = Banner{};
}

void AdNetwork::ScriptNextLoad(AdKind kind, std::optional<int> errorCode) {
    SlotOf(kind).scriptedLoads.push_back(errorCode);
}

void AdNetwork::ScriptNextShowEnding(AdKind kind, ShowEnding ending, int errorCode) {
    SlotOf(kind).scriptedEndings.emplace_back(ending, errorCode);
}

void AdNetwork::At(double delay, std::function<void()> action) {
    // A negative delay counts as none. The rising order number keeps actions with equal due times
    // in the order they were queued.
    _pending.push_back(Pending{_now + std::max(0.0, delay), _order++, std::move(action)});
}

void AdNetwork::Deliver(std::function<void()> event) {
    if (_settings.eventsOnThread) {
        std::thread sdkThread(std::move(event));
        // Joining at once means the handler has finished when Deliver returns, so events keep
        // their order and the caller never runs alongside a handler.
        sdkThread.join();
    } else {
        event();
    }
}

}  // namespace engine::sdk
