/*
 * Pins the rules for marbles that touch, strike and knock each other off the track, as plain
 * values in and out with no board or physics behind them. The same few constexpr marble states
 * feed every test. A parameterized table covers OnContact, and three plain tests cover OnStruck,
 * OnStriking and OnKickOff. A contact is judged from one marble's side only, so a meeting of two
 * marbles needs one call for each of them.
 */
#include "gameplay/board/StrikeOutcome.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Action = StrikeOutcome::Action;
using Marble = StrikeOutcome::Marble;
using Touched = StrikeOutcome::Touched;

constexpr Marble Resting{};
constexpr Marble Rolling{.moving = true};
constexpr Marble Decelerating{.moving = true, .decelerating = true};
constexpr Marble KnockedOff{.kickedOff = true};
// Sets both flags, because a light knock is still a knock off the track; kickedOff alone stands
// for a hard one.
constexpr Marble KnockedOffLightly{.kickedOff = true, .kickedOffLightly = true};

constexpr Touched RestingMarble{};
constexpr Touched RollingMarble{.moving = true};
constexpr Touched FreeGoal{.isGoal = true, .goalActive = true};
// Differs from FreeGoal only in leaving goalActive at its default.
constexpr Touched TakenGoal{.isGoal = true};

struct ContactCase {
    const char* name;
    Marble marble;
    Touched touched;
    Action action;
    // Separate from the action because the two combine: a decelerating marble on a free goal is
    // knocked off and falls in, while one already knocked off falls in with Action::None.
    bool fallsIntoGoal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ContactCase.
void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << c.name;
}

class StrikeOutcomeContactTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(StrikeOutcomeContactTest, DecidesTheMarblesSideOfTheContact) {
    const ContactCase& c = GetParam();
    const StrikeOutcome::Contact contact = StrikeOutcome::OnContact(c.marble, c.touched);
    EXPECT_EQ(contact.action, c.action);
    EXPECT_EQ(contact.fallsIntoGoal, c.fallsIntoGoal);
}

// Decelerating also has moving set, so its rows fix the precedence: against RestingMarble, Rolling
// gives HitOther but Decelerating gives KickOffTrack, and on FreeGoal it does not get EnterGoal.
// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Contacts, StrikeOutcomeContactTest,
    ::testing::Values(
        ContactCase{"DeceleratingTouchedByAMarbleIsKnockedOff", Decelerating, RestingMarble,
                    Action::KickOffTrack, false},
        ContactCase{"DeceleratingTouchedByARollingMarbleIsKnockedOff", Decelerating, RollingMarble,
                    Action::KickOffTrack, false},
        ContactCase{"DeceleratingOntoAFreeGoalIsKnockedOffAndFallsIn", Decelerating, FreeGoal,
                    Action::KickOffTrack, true},
        ContactCase{"RollingEntersAGoal", Rolling, FreeGoal, Action::EnterGoal, false},
        ContactCase{"RestingEntersAGoal", Resting, FreeGoal, Action::EnterGoal, false},
        ContactCase{"RestingIsStruck", Resting, RollingMarble, Action::GotHit, false},
        ContactCase{"RestingTouchedByARestingMarbleIsStruck", Resting, RestingMarble, Action::GotHit, false},
        ContactCase{"RollingStrikesAResting", Rolling, RestingMarble, Action::HitOther, false},
        ContactCase{"TwoRollingAreKnockedOff", Rolling, RollingMarble, Action::KickOffTrack, false},
        ContactCase{"KnockedOffFallsIntoAFreeGoal", KnockedOff, FreeGoal, Action::None, true},
        ContactCase{"KnockedOffPassesATakenGoal", KnockedOff, TakenGoal, Action::None, false},
        ContactCase{"KnockedOffTouchingAMarbleDoesNothing", KnockedOff, RollingMarble, Action::None, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrikeOutcomeTest, AStruckMarbleRollsOnOnlyWhenItsPointFitsTheStrikersHeading) {
    EXPECT_EQ(StrikeOutcome::OnStruck(Rolling, true), StrikeOutcome::Struck::RollOn);
    EXPECT_EQ(StrikeOutcome::OnStruck(Rolling, false), StrikeOutcome::Struck::KickOffLightly);
    // A striker already off the track throws the struck marble off, whatever its point allows.
    EXPECT_EQ(StrikeOutcome::OnStruck(KnockedOff, true), StrikeOutcome::Struck::SetOffTrack);
    EXPECT_EQ(StrikeOutcome::OnStruck(KnockedOffLightly, false), StrikeOutcome::Struck::SetOffTrack);
}

TEST(StrikeOutcomeTest, TheStrikerDeceleratesUnlessItHitsAMarbleThrownOffHard) {
    EXPECT_EQ(StrikeOutcome::OnStriking(Resting), StrikeOutcome::Striker::Decelerate);
    // The argument is the marble being struck, not the striker. Here a light knock counts like a
    // resting marble, whereas OnStruck treats both kinds of knock alike.
    EXPECT_EQ(StrikeOutcome::OnStriking(KnockedOffLightly), StrikeOutcome::Striker::Decelerate);
    EXPECT_EQ(StrikeOutcome::OnStriking(KnockedOff), StrikeOutcome::Striker::SetOffTrack);
}

TEST(StrikeOutcomeTest, KnockingAMarbleOffLosesTheLevelOnceAndOnlyOnTheTrack) {
    struct Case {
        const char* name;
        Marble marble;
        bool leavesTrack;
    };
    const Case cases[] = {
        {"resting", Resting, true},
        {"rolling", Rolling, true},
        {"decelerating", Decelerating, true},
        {"already knocked off", KnockedOff, false},
        {"already knocked off lightly", KnockedOffLightly, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StrikeOutcome::KickOff kickOff = StrikeOutcome::OnKickOff(c.marble);
        EXPECT_EQ(kickOff.leavesTrack, c.leavesTrack);
        // Checked against the same column as leavesTrack: a second knock on a marble already off
        // the track must not lose the level again.
        EXPECT_EQ(kickOff.losesLevel, c.leavesTrack);
    }
}

}  // namespace
