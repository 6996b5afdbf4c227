/*
 * Checks the time service's readable time spans and its forwarding to a time provider. Spans run
 * as a parameterized table over a fixed start time. The forwarding test keeps a reference to the
 * fake provider, so it can compare both sides after the service takes ownership.
 */
#include "services/time/TimeService.hpp"

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/services/time/FakeTimeProvider.hpp"

namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::system_clock::time_point;

struct SpanCase {
    const char* name;
    std::chrono::system_clock::duration span;
    std::string expected;
};

class ReadableTimeSpanTest : public ::testing::TestWithParam<SpanCase> {};

// The largest non-zero unit is shown with the next smaller one and the rest is cut off: 1 day, 5
// hours and 59 minutes gives "1d 5h".
TEST_P(ReadableTimeSpanTest, ShowsTheTwoLargestUnitsTruncated) {
    const TimeService service(std::make_unique<FakeTimeProvider>());
    const TimePoint start = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + 12h;
    EXPECT_EQ(service.GetReadableTimeSpan(start, start + GetParam().span), GetParam().expected);
}

// The second unit appears even when zero, as in "1h 0m", but under a minute seconds stand alone.
// Nothing rounds up: 23:59:59.999 stays "23h 59m". A negative span gives "0s", whatever its size.
INSTANTIATE_TEST_SUITE_P(Spans, ReadableTimeSpanTest,
                         ::testing::Values(SpanCase{"DaysDropMinutes", 24h + 5h + 59min, "1d 5h"},
                                           SpanCase{"SeveralDays", 48h + 5h + 1s, "2d 5h"},
                                           SpanCase{"ExactlyOneHour", 60min, "1h 0m"},
                                           SpanCase{"JustUnderADay", 23h + 59min + 59s + 999ms, "23h 59m"},
                                           SpanCase{"MinutesAndSeconds", 4min + 30s + 900ms, "4m 30s"},
                                           SpanCase{"SecondsOnly", 59s, "59s"},
                                           SpanCase{"FractionUnderAMinute", 59s + 999ms, "59s"},
                                           SpanCase{"Zero", 0s, "0s"},
                                           SpanCase{"NegativeSeconds", -90s, "0s"},
                                           SpanCase{"NegativeDays", -(48h + 3h), "0s"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeServiceTest, ForwardsEveryReadingAndTheTimeScaleToItsProvider) {
    auto provider = std::make_unique<FakeTimeProvider>();
    // Taken before the move; the object stays alive inside the service, so the reference remains
    // valid.
    FakeTimeProvider& fake = *provider;
    // The two clocks get different values, so a mix-up between Now and UtcNow would fail.
    fake.now = TimePoint{} + 100s;
    fake.utcNow = TimePoint{} + 200s;
    fake.deltaTime = 0.016f;
    fake.fixedDeltaTime = 0.02f;
    TimeService service(std::move(provider));

    // Must reach the provider: the checks below read it both from the fake and back through the
    // service.
    service.TimeScale(0.25f);

    EXPECT_EQ(service.Now(), fake.now);
    EXPECT_EQ(service.UtcNow(), fake.utcNow);
    EXPECT_FLOAT_EQ(service.DeltaTime(), 0.016f);
    EXPECT_FLOAT_EQ(service.FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(fake.timeScale, 0.25f);
    EXPECT_FLOAT_EQ(service.TimeScale(), 0.25f);
    EXPECT_EQ(service.D + service.H + service.M + service.S, "dhms");
}

}  // namespace
