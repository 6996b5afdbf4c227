#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/SdkJournal.hpp"
#include "engine/sdk/SdkThread.hpp"

namespace engine {

// Stand-in of the social-network app-events SDK. Every Initialize call is one request, answered on the
// SDK thread after the latency; an event logged before the first answer counts as not collected.
class AppEventsSdk {
public:
    AppEventsSdk(SdkJournal& journal, SdkThread& thread, int latencyPumps)
        : _journal(journal), _thread(thread), _latencyPumps(latencyPumps) {}

    bool IsInitialized() const { return _initialized; }
    void Initialize(std::function<void()> onInitialized);
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                     const SdkParameters& parameters = {});

private:
    SdkJournal& _journal;
    SdkThread& _thread;
    const int _latencyPumps;
    std::atomic<bool> _initialized{false};
};

}  // namespace engine
