/*
 * Checks which connection a marble takes for a requested heading, and where on that connection it
 * starts. Choose returns an index into the list of leaving headings, or nothing if none is closer
 * than 45 degrees. Fits applies the same limit to one heading, so the suite also asks it about the
 * chosen one.
 */
#include "gameplay/board/JunctionChoice.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Stands for a heading that does not exist; a comparison such as less-than with NaN is false, so
// it can win no search for the nearest.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct ChoiceCase {
    const char* name;
    // Leaving headings as connections report them, in [-180, 180].
    std::vector<float> startAngles;
    float heading;
    std::optional<std::size_t> chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class JunctionChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(JunctionChoiceTest, TakesTheNearestConnectionStrictlyWithin45Degrees) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(JunctionChoice::Choose(c.heading, c.startAngles), c.chosen);
    for (std::size_t i = 0; i < c.startAngles.size(); ++i) {
        // An empty optional equals no index, so cases that expect no choice skip this check.
        if (c.chosen == i) {
            EXPECT_TRUE(JunctionChoice::Fits(c.startAngles[i], c.heading)) << "what is chosen fits";
        }
    }
}

// Differences are taken around the circle: 270 and -90 are the same heading, and 170 is 20 away
// from -170. For 90 against 0, 80 and 135 the differences are 90, 10 and 45, so index 1 wins. On a
// tie the later entry wins, which the search has to keep when it is changed.
INSTANTIATE_TEST_SUITE_P(Headings, JunctionChoiceTest,
                         ::testing::Values(ChoiceCase{"NearestOfThree", {0, 80, 135}, 90, 1},
                                           ChoiceCase{"NoneCloserThan45", {0, 80, 135}, 180, std::nullopt},
                                           ChoiceCase{"Exactly45IsNotTaken", {90}, 45, std::nullopt},
                                           ChoiceCase{"JustInside45IsTaken", {90}, 45.1f, 0},
                                           ChoiceCase{"At44Point9IsTaken", {0}, 44.9f, 0},
                                           ChoiceCase{"FullTurnActsLikeZero", {0, 180}, 360, 0},
                                           ChoiceCase{"DownSwipeMeetsANegativeHeading", {0, -90}, 270, 1},
                                           ChoiceCase{"ChoosesAcrossTheHalfTurn", {-170, 90}, 170, 0},
                                           ChoiceCase{"OfEquallyCloseTheLaterOne", {10, 40, -10}, 0, 2},
                                           ChoiceCase{"OfTheSameHeadingTheLaterOne", {0, 0}, 0, 1},
                                           ChoiceCase{"AMissingHeadingFitsNothing", {NaN, 30}, 0, 1},
                                           ChoiceCase{"NoConnections", {}, 0, std::nullopt},
                                           ChoiceCase{"NoHeading", {0}, NaN, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// Direction 1 starts at distance 0 and -1 at the full length. The overshoot is carried inwards
// from there: 2.5 - 0.125 = 2.375.
TEST(JunctionChoiceStartTest, AMarbleStartsAtTheEndItLeavesAndCarriesItsOvershoot) {
    EXPECT_EQ(JunctionChoice::StartDistance(1.0f, 2.5f), 0.0f);
    EXPECT_EQ(JunctionChoice::StartDistance(-1.0f, 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(JunctionChoice::StartDistance(1.0f, 2.5f, 0.125f), 0.125f);
    EXPECT_FLOAT_EQ(JunctionChoice::StartDistance(-1.0f, 2.5f, 0.125f), 2.375f);
}

}  // namespace
