/*
 * Records each attribution call in the journal, with credentials masked, and passes progress lines
 * to the log delegate given at start. The started and enabled switches are atomics that decide
 * whether an event counts as collected, while the mutex guards the configuration and the list of
 * tracked tokens.
 */
#include "engine/sdk/AttributionSdk.hpp"

#include <exception>

#include "engine/log/Logger.hpp"

namespace engine {

void AttributionSdk::Start(const AttributionConfig& config) {
    {
        // Log reads the configuration under the same mutex, so the copy must be complete before
        // the call to Log below.
        std::lock_guard lock(_mutex);
        _config = config;
    }
    _started = true;
    _journal.Record({"start",
                     "",
                     {{"appToken", SdkJournal::Mask(config.appToken)},
                      {"environment", config.environment},
                      {"allowSuppressLogLevel", config.allowSuppressLogLevel},
                      {"delayStart", config.delayStartSeconds},
                      {"logLevel", static_cast<std::int64_t>(config.logLevel)},
                      {"appSecret", config.hasAppSecret ? std::string("***") : std::string()}},
                     {},
                     std::nullopt});
    Log(3, "Started in the " + config.environment + " environment");
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
    // The real tokens are stored only while the journal keeps its calls, so the list does not grow
    // in a normal run.
    if (_journal.keepsCalls()) {
        std::lock_guard lock(_mutex);
        _trackedTokens.push_back(event.eventToken);
    }
    // The event is recorded either way; only its collected flag differs. It is true after Start,
    // and false before Start or after SetEnabled(false).
    _journal.Record({"trackEvent",
                     SdkJournal::Mask(event.eventToken),
                     {},
                     event.callbackParameters,
                     _started && _enabled});
}

void AttributionSdk::SetEnabled(bool enabled) {
    _enabled = enabled;
    _journal.Record({"setEnabled", "", {{"enabled", enabled}}, {}, std::nullopt});
}

void AttributionSdk::AddSessionCallbackParameter(const std::string& name, const std::string& value) {
    _journal.Record(
        {"addSessionCallbackParameter", "", {{"name", name}, {"value", value}}, {}, std::nullopt});
}

void AttributionSdk::SendFirstPackages() {
    _journal.Record({"sendFirstPackages", "", {}, {}, std::nullopt});
    Log(3, "Sending the first packages");
}

std::vector<std::string> AttributionSdk::trackedTokens() const {
    // The lock covers the copying of the list, so the caller gets a snapshot that later events do
    // not change.
    std::lock_guard lock(_mutex);
    return _trackedTokens;
}

// Copies the delegate and threshold, then releases the mutex before calling out: a delegate that
// calls back into TrackEvent or Start would otherwise lock a mutex its own thread already holds.
void AttributionSdk::Log(int level, const std::string& line) {
    std::function<void(const std::string&)> delegate;
    int threshold = 0;
    {
        std::lock_guard lock(_mutex);
        delegate = _config.logDelegate;
        threshold = _config.logLevel;
    }
    // A line at the threshold passes: level 3 is delivered at the default threshold of 3 and
    // dropped at 4.
    if (!delegate || level < threshold) {
        return;
    }
    // An exception from the delegate ends here, so it cannot break Start or SendFirstPackages,
    // whose calls are already recorded.
    try {
        delegate(line);
    } catch (const std::exception& e) {
        Logger::Get("AttributionSdk").Warn(std::string("The log delegate failed: ") + e.what());
    } catch (...) {
        Logger::Get("AttributionSdk").Warn("The log delegate failed");
    }
}

}  // namespace engine
