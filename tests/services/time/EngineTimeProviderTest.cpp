/*
 * Checks that the time provider reads from and writes to an engine world's time object. Manual
 * clocks stand in for real ones, so frame deltas and UTC readings are exact. The local time test
 * also changes the process's TZ variable, which a scoped helper puts back.
 */
#include "services/time/EngineTimeProvider.hpp"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/ManualUtcClock.hpp"
#include "engine/scene/World.hpp"

namespace {

using namespace std::chrono_literals;

// Pins the process's time zone for one test and restores it after.
class ScopedTimeZone {
public:
    // The old value is copied at once, because setenv may invalidate the pointer that getenv
    // returned.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            _old = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // An empty _old means TZ was not set at all, so it is removed rather than set to an empty
    // string.
    ~ScopedTimeZone() {
        if (_old) {
            ::setenv("TZ", _old->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> _old;
};

TEST(EngineTimeProviderTest, ReadsTheScaledFrameDeltaAndWritesTheWorldTimeScale) {
    engine::World world;
    engine::ManualClock clock;
    engine::Frame frame(world, clock);
    EngineTimeProvider provider(world.time());

    provider.TimeScale(0.5f);
    // The scale is set before the tick, so the 0.1 s step gives a delta of 0.1 * 0.5 = 0.05.
    clock.Advance(0.1);
    frame.Tick();

    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(provider.TimeScale(), 0.5f);
    EXPECT_NEAR(provider.DeltaTime(), 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(provider.FixedDeltaTime(), world.time().fixedDeltaTime());
}

TEST(EngineTimeProviderTest, UtcComesFromTheWorldClockAndLocalTimeAddsTheZoneOffset) {
    const ScopedTimeZone zone("XYZ-2");  // POSIX form: two hours east of UTC
    engine::World world;
    auto utc = std::make_unique<engine::ManualUtcClock>();
    // Read before the clock is moved into the world, after which the local pointer is null.
    const auto start = utc->UtcNow();
    world.time().utcClock(std::move(utc));
    const EngineTimeProvider provider(world.time());

    EXPECT_EQ(provider.UtcNow(), start);
    EXPECT_EQ(provider.Now() - provider.UtcNow(), 2h);
}

}  // namespace
