/*
 * Checks the signed shortest turn between two angles and the heading of a direction vector, both
 * in degrees.
 */
#include "gameplay/board/TrackAngles.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DeltaCase {
    float from;
    float to;
    float delta;
};

void PrintTo(const DeltaCase& c, std::ostream* os) {
    *os << c.from << " to " << c.to;
}

class TrackAnglesDeltaTest : public ::testing::TestWithParam<DeltaCase> {};

TEST_P(TrackAnglesDeltaTest, TakesTheShortestSignedTurn) {
    const DeltaCase& c = GetParam();
    EXPECT_NEAR(TrackAngles::DeltaAngle(c.from, c.to), c.delta, 1e-4f);
}

// Full turns drop out: from 170 to -170 is -340 + 360 = 20, and from 0 to 181 is 181 - 360 = -179.
// Exactly half a turn stays +180. The 1e-6 case guards against a tiny negative difference wrapping
// to almost 360.
INSTANTIATE_TEST_SUITE_P(Turns, TrackAnglesDeltaTest,
                         ::testing::Values(DeltaCase{0, 90, 90}, DeltaCase{90, 0, -90}, DeltaCase{0, 360, 0},
                                           DeltaCase{-180, 180, 0}, DeltaCase{170, -170, 20},
                                           DeltaCase{-170, 170, -20}, DeltaCase{0, 180, 180},
                                           DeltaCase{0, 181, -179}, DeltaCase{-90, 270, 0},
                                           DeltaCase{1e-6f, 0, 0}));

TEST(TrackAnglesTest, HeadingIsCounterClockwiseFromRight) {
    EXPECT_NEAR(TrackAngles::Heading({1, 0, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(TrackAngles::Heading({0, 1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(TrackAngles::Heading({-1, 0, 0}), 180.0f, 1e-4f);
    // The z of 5 must not affect the heading, which is taken from x and y.
    EXPECT_NEAR(TrackAngles::Heading({0, -1, 5}), -90.0f, 1e-4f);
}

}  // namespace
