/*
 * Checks that ValidateLevel accepts a playable level and describes what is wrong with a broken
 * one. The parameterized cases take one small valid board, spoil one aspect of the level or the
 * marble speed, and look for the matching message among the returned problems. Two further tests
 * use many points, one to pin down which clashes are found and in what order, the other to check
 * that the list is cut off. The messages quote indices and distances, so changing the base board
 * means recalculating them.
 */
#include "gameplay/levelfile/ValidateLevel.hpp"

#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/vec2.hpp>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// With the step below, a marble moves 8 * 0.02 = 0.16 at a time, less than the contact distance of
// 0.4.
constexpr float Speed = 8.0f;
constexpr float FixedStep = 0.02f;

// The player on point 0 strikes the marble on point 1 into goal 0 on point 2, then follows it over the
// full goal into goal 1 on point 3.
LevelFile Baseline() {
    // Four points in a row one unit apart, with connection i joining points i and i + 1. Two
    // marbles, counting the player, face two goals, so removing one goal is enough to break that
    // rule.
    LevelFile level;
    level.name = "Level9";
    level.points = {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}, {3.0f, 0.0f}};
    level.connections = {{0, 1, {}}, {1, 2, {}}, {2, 3, {}}};
    level.player.point = 0;
    level.marbles.resize(1);
    level.marbles[0].point = 1;
    level.goals.resize(2);
    level.goals[0].point = 2;
    level.goals[1].point = 3;
    level.levelBounds = {0, 0, 3, 0};
    level.hintDirections = {HintDirection::Right, HintDirection::Right};
    return level;
}

// The broken cases depend on this one: if the baseline had problems of its own, a case could find
// its message without its change being the cause.
TEST(ValidateLevelTest, AcceptsAPlayableLevel) {
    EXPECT_THAT(ValidateLevel(Baseline(), Speed, FixedStep), ::testing::IsEmpty());
}

// One way to spoil the baseline. The speed is passed by reference next to the level because it is
// an argument of ValidateLevel and not part of the file.
struct BrokenCase {
    std::string name;
    std::function<void(LevelFile&, float& speed)> breakIt;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.name;
}

class ValidateLevelBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ValidateLevelBrokenTest, RejectsWithAMessageNamingTheLevel) {
    LevelFile level = Baseline();
    // A copy that the case may change; the constant itself cannot bind to a non-const reference.
    float speed = Speed;
    GetParam().breakIt(level, speed);
    const auto problems = ValidateLevel(level, speed, FixedStep);
    // One change may break several rules, so other problems are tolerated as long as the expected
    // one is among them. Contains also fails on an empty list, which Each would accept.
    EXPECT_THAT(problems, Contains(HasSubstr(GetParam().message)));
    EXPECT_THAT(problems, ::testing::Each(StartsWith("Level9: ")));
}

// Index cases use the first value outside the range where they can: point 4 of 4 points, mesh 16
// of 16. The speed case moves 25 * 0.02 = 0.5 per step, above the contact distance of 0.4.
INSTANTIATE_TEST_SUITE_P(
    Broken, ValidateLevelBrokenTest,
    ::testing::Values(
        BrokenCase{"ConnectionIndexOutOfRange", [](LevelFile& l, float&) { l.connections[0].pointB = 9; },
                   "connection 0: point B 9 is out of range (4 points)"},
        BrokenCase{"ConnectionFromAPointToItself",
                   [](LevelFile& l, float&) {
                       l.connections[1] = {2, 2, {}};
                   },
                   "connection 1 joins point 2 to itself"},
        BrokenCase{"PlayerPointOutOfRange", [](LevelFile& l, float&) { l.player.point = -1; },
                   "player: point -1 is out of range (4 points)"},
        BrokenCase{"GoalPointOutOfRange", [](LevelFile& l, float&) { l.goals[1].point = 4; },
                   "goal 1: point 4 is out of range (4 points)"},
        BrokenCase{"MarbleStartingInAGoal", [](LevelFile& l, float&) { l.marbles[0].point = 2; },
                   "marble 0 starts inside goal 0"},
        BrokenCase{"TwoMarblesOnOnePoint", [](LevelFile& l, float&) { l.marbles[0].point = 0; },
                   "player and marble 0 both start on point 0"},
        BrokenCase{"TwoGoalsOnOnePoint", [](LevelFile& l, float&) { l.goals[1].point = 2; },
                   "goals 0 and 1 are both on point 2"},
        BrokenCase{"GoalReachingASecondPoint", [](LevelFile& l, float&) { l.goals[1].radius = 0.9f; },
                   "goal 1 on point 3 also reaches point 2"},
        BrokenCase{"FewerGoalsThanMarbles", [](LevelFile& l, float&) { l.goals.pop_back(); },
                   "2 marbles need as many goals to sink in, found 1"},
        BrokenCase{"TrackShorterThanAContact",
                   [](LevelFile& l, float&) {
                       // Point 2 lies at x = 2, so connection 2 shrinks to 0.35, just below the
                       // limit of 0.4.
                       l.points[3] = {2.35f, 0.0f};
                   },
                   "connection 2 is 0.35 long; tracks must be longer than 0.4"},
        BrokenCase{"SpeedThatStepsOverAContact", [](LevelFile&, float& speed) { speed = 25.0f; },
                   "a marble moves 0.5 per physics step at speed 25, more than the contact distance 0.4"},
        BrokenCase{"TrackPassingThroughAnotherPoint",
                   [](LevelFile& l, float&) {
                       // Runs straight from (0, 0) to (2, 0) and so crosses point 1 at (1, 0), at
                       // distance 0.
                       l.connections.push_back({0, 2, {}});
                   },
                   "connection 3 passes 0 from point 1"},
        BrokenCase{"CurveEndingBesideItsPoint",
                   [](LevelFile& l, float&) {
                       // A complete curve of four control points that starts on point 2 but ends
                       // half a unit above point 3.
                       l.connections[2].curve = {{2.0f, 0.0f}, {2.3f, 0.5f}, {2.7f, 0.5f}, {3.0f, 0.5f}};
                   },
                   "connection 2: curve ends at (3, 0.5) instead of point B (3, 0)"},
        BrokenCase{"CurveWithAnIncompleteSegment",
                   [](LevelFile& l, float&) {
                       // Start and end are right and the line is straight, so the number of
                       // control points is the fault: five leave one over after a segment of four.
                       l.connections[2].curve = {
                           {2.0f, 0.0f}, {2.3f, 0.0f}, {2.5f, 0.0f}, {2.7f, 0.0f}, {3.0f, 0.0f}};
                   },
                   "connection 2: curve has 5 control points"},
        BrokenCase{"BoundsBeyondTheLargestCoordinate",
                   [](LevelFile& l, float&) {
                       // The right edge would be 1 + 2147483647, one more than a 32-bit int can
                       // hold. The rule has to notice this without relying on the overflowing sum.
                       l.levelBounds = {1, 0, 2147483647, 0};
                   },
                   "level bounds (1, 0, 2147483647, 0) reach beyond the largest board coordinate 2147483647"},
        BrokenCase{"BoundsMissingAPoint", [](LevelFile& l, float&) { l.levelBounds.width = 2; },
                   "point 3 at (3, 0) lies outside the level bounds (0, 0, 2, 0)"},
        BrokenCase{"HintThatIsNoDirection",
                   [](LevelFile& l, float&) { l.hintDirections[1] = HintDirection::None; },
                   "HintDirections[1] is not a direction"},
        BrokenCase{"MarbleWithoutASize", [](LevelFile& l, float&) { l.player.radius = 0.0f; },
                   "player: radius 0 is not positive"},
        BrokenCase{"BlockMeshOutOfRange",
                   [](LevelFile& l, float&) {
                       l.blocks = {{{0, 0}, 16}};
                   },
                   "block 0: mesh index 16 is out of range (16 meshes)"},
        BrokenCase{"UnsupportedVersion", [](LevelFile& l, float&) { l.version = 2; },
                   "version 2 is not supported"},
        BrokenCase{"NoPoints",
                   [](LevelFile& l, float&) {
                       l.points.clear();
                       // Removed as well, as the connections would otherwise refer to points that
                       // no longer exist.
                       l.connections.clear();
                   },
                   "has no level points"}),
    [](const auto& info) { return info.param.name; });

// A board of side x side points one unit apart, the player in one corner and its goal beside it.
LevelFile Board(int side) {
    // The side must be at least 2, or the goal's point 1 does not exist.
    LevelFile level;
    level.name = "Level9";
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            level.points.emplace_back(static_cast<float>(x), static_cast<float>(y));
            if (x > 0) {
                // Points are numbered row by row. Since x > 0, i - 1 is the left neighbour in the
                // same row; rows are not joined to each other, so each adds side - 1 connections.
                const int i = y * side + x;
                level.connections.push_back({i - 1, i, {}});
            }
        }
    }
    level.player.point = 0;
    level.goals.resize(1);
    level.goals[0].point = 1;
    level.levelBounds = {0, 0, side - 1, side - 1};
    level.hintDirections = {HintDirection::Right};
    return level;
}

// Points are compared through a grid, not pairwise: on a large board exactly the clashes near the one
// moved point must still be found, in the order of their points.
TEST(ValidateLevelTest, FindsTheClashesOfOnePointOnALargeBoard) {
    LevelFile level = Board(120);
    // Makes sure the untouched board is free of problems, so that the four below stem from the one
    // move.
    ASSERT_THAT(ValidateLevel(level, Speed, FixedStep), ::testing::IsEmpty());
    level.points[5000].x += 0.75f;  // onto the track from 5000 to 5001, beside 5001

    // Point 5000 is in row 41 at x = 80, as 41 * 120 + 80 = 5000, and the connection that ends
    // there is 41 * 119 + 79 = 4958. Moved to 80.75, the point is 0.25 from point 5001 at x = 81.
    // That affects the track leading to it, the one between the two points and the one leaving
    // 5001. ElementsAre demands these four messages in this order and no others.
    EXPECT_THAT(
        ValidateLevel(level, Speed, FixedStep),
        ::testing::ElementsAre("Level9: points 5000 and 5001 are 0.25 apart; contacts reach 0.4",
                               "Level9: connection 4958 passes 0.25 from point 5001; contacts reach 0.4",
                               "Level9: connection 4959 is 0.25 long; tracks must be longer than 0.4 so "
                               "that contacts land on the track that leads to them",
                               "Level9: connection 4960 passes 0.25 from point 5000; contacts reach 0.4"));
}

TEST(ValidateLevelTest, StopsListingAfterAHundredProblems) {
    LevelFile level = Baseline();
    // 500 points on one spot give 500 * 499 / 2 = 124750 clashing pairs, far more than the list
    // may hold.
    level.points.assign(500, glm::vec2(0.0f));
    // Connections would have length 0 here, so they go, which leaves the clashing points as the
    // main source of problems.
    level.connections.clear();
    level.levelBounds = {0, 0, 0, 0};

    const auto problems = ValidateLevel(level, Speed, FixedStep);
    // 100 problems and the closing notice. Stopping here on a mismatch also keeps back() away from
    // an empty list.
    ASSERT_EQ(problems.size(), 101u);
    EXPECT_EQ(problems.back(), "Level9: more problems follow; not listed");
}

}  // namespace
