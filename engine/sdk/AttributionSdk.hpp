#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/SdkJournal.hpp"

namespace engine {

// How the install-attribution SDK is started.
struct AttributionConfig {
    std::string appToken;
    std::string environment;
    bool allowSuppressLogLevel = false;
    double delayStartSeconds = 0.0;
    // 1 (verbose) to 7 (suppress); lines below it are not handed to the log delegate.
    int logLevel = 3;
    std::function<void(const std::string&)> logDelegate;
    bool hasAppSecret = false;
    std::int64_t secretId = 0;
    std::int64_t info1 = 0;
    std::int64_t info2 = 0;
    std::int64_t info3 = 0;
    std::int64_t info4 = 0;

    void AppSecret(std::int64_t id, std::int64_t i1, std::int64_t i2, std::int64_t i3, std::int64_t i4) {
        hasAppSecret = true;
        secretId = id;
        info1 = i1;
        info2 = i2;
        info3 = i3;
        info4 = i4;
    }
};

// An event made from an event token, with text callback parameters in the order added.
struct AttributionEvent {
    explicit AttributionEvent(std::string token) : eventToken(std::move(token)) {}
    void AddCallbackParameter(std::string name, std::string value) {
        callbackParameters.push_back({std::move(name), std::move(value)});
    }

    std::string eventToken;
    SdkParameters callbackParameters;
};

// Stand-in of the install-attribution SDK. An event counts as collected while the SDK is started and
// enabled. The app token, the app secret and the event tokens are credentials: the journal holds them
// masked, and only `trackedTokens` (memory, for tests) keeps the tokens events were made from, while the
// journal keeps its calls.
class AttributionSdk {
public:
    explicit AttributionSdk(SdkJournal& journal) : _journal(journal) {}

    void Start(const AttributionConfig& config);
    void TrackEvent(const AttributionEvent& event);
    void SetEnabled(bool enabled);
    void AddSessionCallbackParameter(const std::string& name, const std::string& value);
    // Ends a delayed start early.
    void SendFirstPackages();

    bool started() const { return _started; }
    bool enabled() const { return _enabled; }
    std::vector<std::string> trackedTokens() const;

private:
    void Log(int level, const std::string& line);

    SdkJournal& _journal;
    std::atomic<bool> _started{false};
    std::atomic<bool> _enabled{true};
    mutable std::mutex _mutex;
    AttributionConfig _config;
    std::vector<std::string> _trackedTokens;
};

}  // namespace engine
