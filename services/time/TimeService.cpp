/*
 * Owns the time provider and formats spans as short text. The formatter tests days, hours and
 * minutes in that order, and the first unit that fits decides the pair shown.
 */
#include "services/time/TimeService.hpp"

#include <algorithm>
#include <utility>

#include "engine/process/ProcessState.hpp"

namespace {

[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Services, "TimeService", [] { TimeService::Instance.reset(); });

}  // namespace

TimeService::TimeService(std::unique_ptr<ITimeProvider> timeProvider)
    : D("d"), H("h"), M("m"), S("s"), _timeProvider(std::move(timeProvider)) {}

// A span of 1 day, 2 hours, 3 minutes and 4 seconds gives "1d 2h"; the rest is dropped. Exactly
// one hour gives "1h 0m", as a zero second part is still written.
std::string TimeService::GetReadableTimeSpan(TimePoint startDate, TimePoint endDate) const {
    using std::chrono::days;
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;

    const auto span = endDate - startDate;
    // Integer division truncates toward zero, so whole units and components never round up.
    if (span >= days(1)) {
        const auto wholeDays = span / days(1);
        const auto hourPart = (span % days(1)) / hours(1);
        return std::to_string(wholeDays) + D + " " + std::to_string(hourPart) + H;
    }
    if (span >= hours(1)) {
        const auto wholeHours = span / hours(1);
        const auto minutePart = (span % hours(1)) / minutes(1);
        return std::to_string(wholeHours) + H + " " + std::to_string(minutePart) + M;
    }
    if (span >= minutes(1)) {
        const auto wholeMinutes = span / minutes(1);
        const auto secondPart = (span % minutes(1)) / seconds(1);
        return std::to_string(wholeMinutes) + M + " " + std::to_string(secondPart) + S;
    }
    // Negative spans fall through to here: -90 s leaves a remainder of -30, which the clamp below
    // turns into 0.
    const auto secondPart = (span % minutes(1)) / seconds(1);
    return std::to_string(std::max<decltype(secondPart)>(0, secondPart)) + S;
}
