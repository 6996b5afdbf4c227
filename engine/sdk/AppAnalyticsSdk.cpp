/*
 * Stands in for app analytics by writing calls to a journal. A dependency check is answered later
 * through the SDK thread with the status fixed at construction, while events and switch changes
 * are recorded at once. A name table translates statuses to text and back.
 */
#include "engine/sdk/AppAnalyticsSdk.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

// Both lookups below search this table, so a new status needs a row and a larger size. With a row
// too few, the spare entry would be value-initialised: Available with an empty name.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (const auto& [each, name] : kNames) {
        if (each == status) {
            return name;
        }
    }
    return "UnavailableOther";
}

// The match is exact, so "available" gives UnavailableOther.
DependencyStatus DependencyStatusFromName(std::string_view name) {
    for (const auto& [each, eachName] : kNames) {
        if (eachName == name) {
            return each;
        }
    }
    return DependencyStatus::UnavailableOther;
}

void AppAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    _journal.Record({"checkAndFixDependencies", "", {}, {}, std::nullopt});
    _thread.Post(
        [this, onChecked = std::move(onChecked)] {
            // Recorded before the callback runs, so whatever the callback logs comes after the
            // answer.
            _journal.Record({"dependenciesChecked",
                             "",
                             {{"status", std::string(DependencyStatusName(_status))}},
                             {},
                             std::nullopt});
            // Calling an empty std::function would throw; without a callback the answer is still
            // recorded.
            if (onChecked) {
                onChecked(_status);
            }
        },
        _latencyPumps);
}

void AppAnalyticsSdk::LogEvent(const std::string& name) {
    LogEvent(name, SdkParameters{});
}

void AppAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    LogEvent(name, SdkParameters{{parameter, value}});
}

void AppAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter,
                               const std::string& value) {
    LogEvent(name, SdkParameters{{parameter, value}});
}

void AppAnalyticsSdk::LogEvent(const std::string& name, const SdkParameters& parameters) {
    // The switch is read per event: one logged after SetAnalyticsCollectionEnabled(false) carries
    // false, whatever the switch becomes later.
    _journal.Record({"logEvent", name, {}, parameters, _analytics.load()});
}

void AppAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    _analytics = enabled;
    _journal.Record({"setAnalyticsCollectionEnabled", "", {{"enabled", enabled}}, {}, std::nullopt});
}

// LogEvent reads only the analytics switch, so this one leaves an event's collected flag alone.
void AppAnalyticsSdk::SetCrashCollectionEnabled(bool enabled) {
    _crash = enabled;
    _journal.Record({"setCrashCollectionEnabled", "", {{"enabled", enabled}}, {}, std::nullopt});
}

}  // namespace engine
