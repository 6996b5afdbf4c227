#pragma once

#include <atomic>
#include <string>

#include "engine/sdk/SdkJournal.hpp"

namespace engine {

// Stand-in of the engine's own analytics service. Custom events are sent whatever the switches; one
// sent while analytics is disabled counts as not collected.
class EngineAnalyticsSdk {
public:
    explicit EngineAnalyticsSdk(SdkJournal& journal) : _journal(journal) {}

    void CustomEvent(const std::string& name, const SdkParameters& data = {});
    void SetEnabled(bool enabled);
    void SetDeviceStatsEnabled(bool enabled);
    void SetLimitUserTracking(bool limit);
    void SetPerformanceReportingEnabled(bool enabled);
    bool enabled() const { return _enabled; }

private:
    void Switch(const char* call, const char* name, bool value);

    SdkJournal& _journal;
    std::atomic<bool> _enabled{true};
};

}  // namespace engine
