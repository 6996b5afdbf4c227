/*
 * Simulates remote configuration as layers of values: the server's, a fetched copy waiting for
 * activation, and the active ones backed by defaults. A successful fetch copies server to fetched,
 * ActivateFetched moves fetched to active, and GetValue reads active before defaults. One mutex
 * guards the layers and the held answers; fetch handlers run after it is released, so they can
 * call ActivateFetched directly.
 */
#include "engine/sdk/RemoteConfigSdk.hpp"

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/log/Logger.hpp"

namespace engine {

RemoteConfigSdk::RemoteConfigSdk(SdkJournal& journal, SdkThread& thread, int latencyPumps,
                                 Values serverValues, std::optional<std::string> fetchError)
    : _journal(journal),
      _thread(thread),
      _latencyPumps(latencyPumps),
      _server(std::move(serverValues)),
      _fetchError(std::move(fetchError)) {}

void RemoteConfigSdk::SetConfigSettings(bool developerMode) {
    _journal.Record({"setConfigSettings", "", {{"developerMode", developerMode}}, {}, std::nullopt});
}

void RemoteConfigSdk::SetDefaults(const Values& defaults) {
    SdkParameters arguments;
    for (const auto& [key, value] : defaults) {
        arguments.push_back({key, value});
    }
    {
        std::lock_guard lock(_mutex);
        _defaults = defaults;
    }
    _journal.Record({"setDefaults", "", std::move(arguments), {}, std::nullopt});
}

void RemoteConfigSdk::FetchAsync(std::chrono::seconds cacheExpiration, FetchHandler onFetched) {
    _journal.Record({"fetch",
                     "",
                     {{"cacheExpirationSeconds", static_cast<std::int64_t>(cacheExpiration.count())}},
                     {},
                     std::nullopt});
    // The answer reflects the server at the moment it arrives.
    auto answer = [this, onFetched = std::move(onFetched)] {
        FetchResult result;
        {
            std::lock_guard lock(_mutex);
            // A failure leaves values from an earlier successful fetch in place, still ready to
            // activate.
            if (_fetchError) {
                result.error = *_fetchError;
            } else {
                result.succeeded = true;
                _fetched = _server;
            }
        }
        Answer(result, onFetched);
    };
    std::lock_guard lock(_mutex);
    if (_hold) {
        _held.push_back(std::move(answer));
    } else {
        // Post takes the lock of SdkThread while this one is held. Pump runs answers after
        // releasing its own lock, so the two are not taken in opposite order.
        _thread.Post(std::move(answer), _latencyPumps);
    }
}

void RemoteConfigSdk::Answer(const FetchResult& result, const FetchHandler& onFetched) {
    if (result.succeeded) {
        _journal.Record({"fetchSucceeded", "", {}, {}, std::nullopt});
    } else {
        _journal.Record({"fetchFailed", "", {{"error", result.error}}, {}, std::nullopt});
    }
    if (!onFetched) {
        return;
    }
    try {
        onFetched(result);
    } catch (const std::exception& e) {
        Logger::Get("RemoteConfigSdk").Warn(std::string("The fetch handler failed: ") + e.what());
    } catch (...) {
        Logger::Get("RemoteConfigSdk").Warn("The fetch handler failed");
    }
}

bool RemoteConfigSdk::ActivateFetched() {
    bool changed = false;
    {
        std::lock_guard lock(_mutex);
        if (_fetched) {
            // Compared before the move gives the source away. The reset below makes a second
            // activation without a new fetch return false and keep the active values.
            changed = *_fetched != _active;
            _active = std::move(*_fetched);
            _fetched.reset();
        }
    }
    _journal.Record({"activate", "", {{"changed", changed}}, {}, std::nullopt});
    return changed;
}

std::string RemoteConfigSdk::GetValue(const std::string& key) const {
    std::lock_guard lock(_mutex);
    // An active value that is empty is returned as it is and does not fall back to the default.
    if (auto it = _active.find(key); it != _active.end()) {
        return it->second;
    }
    if (auto it = _defaults.find(key); it != _defaults.end()) {
        return it->second;
    }
    return {};
}

void RemoteConfigSdk::ScriptServerValues(Values values) {
    std::lock_guard lock(_mutex);
    _server = std::move(values);
}

void RemoteConfigSdk::ScriptFetchError(std::optional<std::string> error) {
    std::lock_guard lock(_mutex);
    _fetchError = std::move(error);
}

void RemoteConfigSdk::HoldFetches(bool hold) {
    std::lock_guard lock(_mutex);
    // Turning the hold off affects new fetches only; answers already held stay until
    // ReleaseHeldFetches.
    _hold = hold;
}

void RemoteConfigSdk::ReleaseHeldFetches() {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(_mutex);
        // Taken out in one step because each answer locks the mutex itself. A fetch started by a
        // handler while the hold is on lands in the fresh list and waits for the next release.
        held.swap(_held);
    }
    for (std::function<void()>& answer : held) {
        answer();
    }
}

std::size_t RemoteConfigSdk::heldFetches() const {
    std::lock_guard lock(_mutex);
    return _held.size();
}

}  // namespace engine
