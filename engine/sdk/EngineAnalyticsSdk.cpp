/*
 * Journals the custom events and switches of an analytics service. Only SetEnabled changes state,
 * the atomic flag that CustomEvent stores as the event's collected mark; the other switches leave
 * nothing but a journal entry.
 */
#include "engine/sdk/EngineAnalyticsSdk.hpp"

namespace engine {

void EngineAnalyticsSdk::CustomEvent(const std::string& name, const SdkParameters& data) {
    _journal.Record({"customEvent", name, {}, data, _enabled.load()});
}

void EngineAnalyticsSdk::SetEnabled(bool enabled) {
    _enabled = enabled;
    Switch("setEnabled", "enabled", enabled);
}

void EngineAnalyticsSdk::SetDeviceStatsEnabled(bool enabled) {
    Switch("setDeviceStatsEnabled", "enabled", enabled);
}

void EngineAnalyticsSdk::SetLimitUserTracking(bool limit) {
    Switch("setLimitUserTracking", "limit", limit);
}

void EngineAnalyticsSdk::SetPerformanceReportingEnabled(bool enabled) {
    Switch("setPerformanceReportingEnabled", "enabled", enabled);
}

// Leaves collected empty, which marks the entry as an operation rather than an event.
void EngineAnalyticsSdk::Switch(const char* call, const char* name, bool value) {
    _journal.Record({call, "", {{name, value}}, {}, std::nullopt});
}

}  // namespace engine
