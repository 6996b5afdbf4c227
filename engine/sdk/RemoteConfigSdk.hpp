#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/SdkJournal.hpp"
#include "engine/sdk/SdkThread.hpp"

namespace engine {

// How a fetch ended; `error` says why one failed.
struct FetchResult {
    bool succeeded = false;
    std::string error;
};

// Stand-in of the remote configuration SDK. A fetch brings the values the scripted server holds (or
// fails with the scripted error) on the SDK thread after the latency; activation makes fetched values
// the active ones; a key without an active value reads its default, and "" without either.
class RemoteConfigSdk {
public:
    using Values = std::map<std::string, std::string>;
    using FetchHandler = std::function<void(const FetchResult&)>;

    RemoteConfigSdk(SdkJournal& journal, SdkThread& thread, int latencyPumps, Values serverValues,
                    std::optional<std::string> fetchError);

    void SetConfigSettings(bool developerMode);
    void SetDefaults(const Values& defaults);
    std::chrono::seconds DefaultCacheExpiration() const { return std::chrono::hours(12); }
    void FetchAsync(std::chrono::seconds cacheExpiration, FetchHandler onFetched);
    // True when the active values changed.
    bool ActivateFetched();
    std::string GetValue(const std::string& key) const;

    // What the server holds from now on, and whether fetches fail (nothing: they succeed).
    void ScriptServerValues(Values values);
    void ScriptFetchError(std::optional<std::string> error);
    // While held, fetch answers wait for ReleaseHeldFetches, which hands them over on the calling thread.
    void HoldFetches(bool hold);
    void ReleaseHeldFetches();
    std::size_t heldFetches() const;

private:
    void Answer(const FetchResult& result, const FetchHandler& onFetched);

    SdkJournal& _journal;
    SdkThread& _thread;
    const int _latencyPumps;
    mutable std::mutex _mutex;
    Values _server;
    std::optional<std::string> _fetchError;
    Values _defaults;
    Values _active;
    std::optional<Values> _fetched;
    bool _hold = false;
    std::vector<std::function<void()>> _held;
};

}  // namespace engine
