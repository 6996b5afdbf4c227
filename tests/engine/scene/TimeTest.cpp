/*
 * Checks that engine::Time reads UTC from a clock that can be swapped, and that it rejects
 * unusable step and scale settings.
 */
#include "engine/scene/Time.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/scene/ManualUtcClock.hpp"

TEST(TimeTest, UtcNowComesFromTheReplaceableProvider) {
    engine::Time time;
    auto clock = std::make_unique<engine::ManualUtcClock>();
    // Taken before the move, because the unique_ptr is empty afterwards; usable only while Time
    // holds the clock.
    engine::ManualUtcClock& manual = *clock;
    time.utcClock(std::move(clock));

    EXPECT_EQ(time.utcNow(), engine::ManualUtcClock::DefaultStart());
    manual.Advance(std::chrono::hours(25));
    EXPECT_EQ(time.utcNow() - engine::ManualUtcClock::DefaultStart(), std::chrono::hours(25));

    // Null still leaves a working clock, not a null one to be dereferenced.
    time.utcClock(nullptr);
    EXPECT_GT(time.utcNow(), engine::ManualUtcClock::DefaultStart());
}

TEST(TimeTest, RefusesStepsAndScalesThatCannotWork) {
    engine::Time time;
    time.fixedDeltaTime(0.0f);
    time.maximumDeltaTime(-1.0f);
    // A negative scale ends up as 0, whereas the two bad steps above leave the defaults in place.
    time.timeScale(-2.0f);
    EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(time.maximumDeltaTime(), engine::Time::kDefaultMaximumDeltaTime);
    EXPECT_FLOAT_EQ(time.timeScale(), 0.0f);
}
