#pragma once

#include <filesystem>
#include <memory>

#include "engine/sdk/AnalyticsSdkScript.hpp"
#include "engine/sdk/AppAnalyticsSdk.hpp"
#include "engine/sdk/AppEventsSdk.hpp"
#include "engine/sdk/AttributionSdk.hpp"
#include "engine/sdk/EngineAnalyticsSdk.hpp"
#include "engine/sdk/PushMessagingSdk.hpp"
#include "engine/sdk/RemoteConfigSdk.hpp"
#include "engine/sdk/SdkJournal.hpp"
#include "engine/sdk/SdkThread.hpp"

namespace engine {

// The analytics SDK stand-ins of the running program, with their journals and their thread. Four back
// ends, one journal each: install attribution, social-network app events, app analytics (with its crash
// switch, push messaging and remote configuration) and engine analytics. Code asks for the current set
// when it calls, never keeps it, so that the program installs its own at start-up and tests a fresh
// one per case.
class AnalyticsSdks {
public:
    // A set that writes no files until something is installed.
    static AnalyticsSdks& Current();
    // Replaces the current set; an empty pointer installs a fresh in-memory one.
    static void Use(std::unique_ptr<AnalyticsSdks> sdks);

    // With a folder, each journal also appends to <folder>/<back end>.jsonl.
    explicit AnalyticsSdks(const std::filesystem::path& journalFolder = {}, AnalyticsSdkScript script = {});
    AnalyticsSdks(const AnalyticsSdks&) = delete;
    AnalyticsSdks& operator=(const AnalyticsSdks&) = delete;

    // Every journal keeps its calls in memory from now on, for a test to read back (SdkJournal::KeepCalls).
    void KeepCalls(bool keep);

    // Delivers the answers that fell due; the frame loop calls it once per frame.
    void Pump() { _thread.Pump(); }

    AttributionSdk& attribution() { return _attribution; }
    AppEventsSdk& appEvents() { return _appEvents; }
    AppAnalyticsSdk& appAnalytics() { return _appAnalytics; }
    PushMessagingSdk& messaging() { return _messaging; }
    RemoteConfigSdk& remoteConfig() { return _remoteConfig; }
    EngineAnalyticsSdk& engineAnalytics() { return _engineAnalytics; }
    SdkThread& thread() { return _thread; }

    SdkJournal& attributionJournal() { return _attributionJournal; }
    SdkJournal& appEventsJournal() { return _appEventsJournal; }
    SdkJournal& appAnalyticsJournal() { return _appAnalyticsJournal; }
    SdkJournal& engineAnalyticsJournal() { return _engineAnalyticsJournal; }

private:
    SdkThread _thread;
    SdkJournal _attributionJournal;
    SdkJournal _appEventsJournal;
    SdkJournal _appAnalyticsJournal;
    SdkJournal _engineAnalyticsJournal;
    AttributionSdk _attribution;
    AppEventsSdk _appEvents;
    AppAnalyticsSdk _appAnalytics;
    PushMessagingSdk _messaging;
    RemoteConfigSdk _remoteConfig;
    EngineAnalyticsSdk _engineAnalytics;
};

}  // namespace engine
