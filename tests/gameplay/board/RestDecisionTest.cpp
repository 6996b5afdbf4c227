/*
 * Checks the rules for a marble that reaches the end of a connection or comes to rest. AtDistance
 * turns a distance along the connection into an arrival and an overshoot, Stops tells whether a
 * stop takes effect, and LosesLevel tells whether a resting marble ends the level.
 */
#include "gameplay/board/RestDecision.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Arrival = RestDecision::Arrival;

// The overshoot is how far the marble went beyond whichever end it passed, as a positive number,
// and 0 where it stops or is still on the connection.
struct ArrivalCase {
    const char* name;
    float distance;
    bool decelerating;
    bool enteredGoal;
    Arrival arrival;
    float overshoot;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.name;
}

class RestDecisionArrivalTest : public ::testing::TestWithParam<ArrivalCase> {};

// On a connection 2 units long.
TEST_P(RestDecisionArrivalTest, PassesStopsOrSinksOnlyBeyondAnEnd) {
    const ArrivalCase& c = GetParam();
    const RestDecision::AtEnd end = RestDecision::AtDistance(c.distance, 2.0f, c.decelerating, c.enteredGoal);
    EXPECT_EQ(end.arrival, c.arrival);
    EXPECT_FLOAT_EQ(end.overshoot, c.overshoot);
}

// Both ends still belong to the connection, so 0 and 2 are no arrival. Past them the overshoot is
// 2.25 - 2 = 0.25 at one end and 0 - (-0.25) = 0.25 at the other. Decelerating is decided before
// the goal, so a marble with both flags stops instead of sinking.
INSTANTIATE_TEST_SUITE_P(
    Distances, RestDecisionArrivalTest,
    ::testing::Values(ArrivalCase{"Between", 1.0f, false, false, Arrival::OnConnection, 0.0f},
                      ArrivalCase{"ExactlyAtB", 2.0f, false, false, Arrival::OnConnection, 0.0f},
                      ArrivalCase{"ExactlyAtA", 0.0f, true, true, Arrival::OnConnection, 0.0f},
                      ArrivalCase{"PastB", 2.25f, false, false, Arrival::PassPoint, 0.25f},
                      ArrivalCase{"PastA", -0.25f, false, false, Arrival::PassPoint, 0.25f},
                      ArrivalCase{"DeceleratingPastTheEndStops", 2.01f, true, false, Arrival::Stop, 0.0f},
                      ArrivalCase{"DeceleratingStopsEvenInAGoal", -0.01f, true, true, Arrival::Stop, 0.0f},
                      ArrivalCase{"InAGoalSinksAtTheEnd", 2.5f, false, true, Arrival::Sink, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RestDecisionTest, StoppingActsOnARollingMarbleAndAlwaysForUndo) {
    EXPECT_TRUE(RestDecision::Stops(true, false));
    EXPECT_FALSE(RestDecision::Stops(false, false));
    EXPECT_TRUE(RestDecision::Stops(false, true));
}

TEST(RestDecisionTest, AnotherMarbleRestingOutsideAGoalAfterThePlayerSankLosesTheLevel) {
    // With its flags at their defaults this is another marble outside a goal, and it loses the
    // level. The later checks set one flag at a time, so each exemption is shown to be enough
    // alone.
    const RestDecision::Resting other{};
    EXPECT_TRUE(RestDecision::LosesLevel(other, true));
    EXPECT_FALSE(RestDecision::LosesLevel(other, false)) << "the player has not sunk";
    EXPECT_FALSE(RestDecision::LosesLevel({.isPlayer = true}, true));
    EXPECT_FALSE(RestDecision::LosesLevel({.enteredGoal = true}, true)) << "it is sinking";
    EXPECT_FALSE(RestDecision::LosesLevel({.undoing = true}, true)) << "undo never decides";
}

}  // namespace
