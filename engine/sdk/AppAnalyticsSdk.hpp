#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/sdk/SdkJournal.hpp"
#include "engine/sdk/SdkThread.hpp"

namespace engine {

// Outcome of the app analytics SDK's dependency check; only Available lets it run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);
// The status of that name; UnavailableOther for a name that is none.
DependencyStatus DependencyStatusFromName(std::string_view name);

// Stand-in of the app analytics SDK with its crash reporting. Events are logged whatever the switches;
// one logged while analytics collection is off counts as not collected.
class AppAnalyticsSdk {
public:
    static constexpr const char* EventViewItem = "view_item";
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventAddToWishlist = "add_to_wishlist";
    static constexpr const char* ParameterContent = "content";
    static constexpr const char* ParameterContentType = "content_type";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";

    AppAnalyticsSdk(SdkJournal& journal, SdkThread& thread, int latencyPumps, DependencyStatus status)
        : _journal(journal), _thread(thread), _latencyPumps(latencyPumps), _status(status) {}

    // Answers on the SDK thread after the latency.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    // Each parameter a text or a double.
    void LogEvent(const std::string& name, const SdkParameters& parameters);

    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetCrashCollectionEnabled(bool enabled);
    bool analyticsCollectionEnabled() const { return _analytics; }
    bool crashCollectionEnabled() const { return _crash; }

private:
    SdkJournal& _journal;
    SdkThread& _thread;
    const int _latencyPumps;
    const DependencyStatus _status;
    std::atomic<bool> _analytics{true};
    std::atomic<bool> _crash{true};
};

}  // namespace engine
