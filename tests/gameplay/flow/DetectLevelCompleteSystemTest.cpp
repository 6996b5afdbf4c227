/*
 * Checks when a level counts as won or lost, judged from the flags on its marbles. A marble
 * reaching its goal makes the system look at all of them: it waits while one is moving or blocking
 * or the player's marble is still out, and otherwise reports a win if all have sunk and a loss if
 * one rests outside. The table covers single decisions, and the last test follows one decision
 * over several frames.
 */
#include "gameplay/flow/DetectLevelCompleteSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contexts/Contexts.hpp"

namespace {

enum class Outcome { Undecided, Won, Lost };

// A marble as the flags show it; sunk marbles carry ReachedGoal, struck ones rolling carry Moving and
// BlockLeveCompleteDetection, sinking ones only the latter.
struct Marble {
    bool player = false;
    bool sunk = false;
    bool moving = false;
    bool blocking = false;
};

struct RuleCase {
    std::string name;
    std::vector<Marble> before;
    // An index into before, not a count.
    int sinksNow;  // the marble whose sink animation ends in this frame
    Outcome outcome;
};

class DetectLevelCompleteRulesTest : public ::testing::TestWithParam<RuleCase> {
protected:
    Contexts _contexts;
    DetectLevelCompleteSystem _system{_contexts};
};

// Turns the two flags into one value. Having both set is reported as a failure, but the test goes
// on and the result reads as Won.
Outcome OutcomeOf(GameContext& game) {
    if (game.isLevelComplete() && game.isLevelFailed()) {
        ADD_FAILURE() << "both outcomes set";
    }
    return game.isLevelComplete() ? Outcome::Won : game.isLevelFailed() ? Outcome::Lost : Outcome::Undecided;
}

TEST_P(DetectLevelCompleteRulesTest, OutcomeFollowsTheRulesOfWinningAndLosing) {
    GameContext& game = _contexts.game();
    std::vector<GameEntity*> marbles;
    for (const Marble& each : GetParam().before) {
        GameEntity* marble = game.CreateEntity();
        marble->isMarble(true);
        marble->isControlledByPlayer(each.player);
        marble->isReachedGoal(each.sunk);
        marble->isMoving(each.moving);
        marble->isBlockLeveCompleteDetection(each.blocking);
        marbles.push_back(marble);
    }
    // Discards the changes gathered while the marbles were set up, so that the Execute below
    // answers to the sink alone and not to marbles created as sunk.
    _system.Clear();

    GameEntity* sinking = marbles[static_cast<std::size_t>(GetParam().sinksNow)];
    // The end of a sink animation: the marble stops blocking and counts as in the goal before the
    // system runs, so it does not hold up its own decision.
    sinking->isBlockLeveCompleteDetection(false);
    sinking->isReachedGoal(true);
    _system.Execute();

    EXPECT_EQ(OutcomeOf(game), GetParam().outcome);
}

// The values follow the field order player, sunk, moving, blocking; reordering the fields of
// Marble would silently change every constant here.
const Marble Player{true};
const Marble Resting{};
const Marble Sunk{false, true};
const Marble StruckRolling{false, false, true, true};
const Marble Sinking{false, false, false, true};
// Moving without the blocking flag, to show that movement alone is enough to delay the decision.
const Marble RollingUnflagged{false, false, true, false};
const Marble PlayerSinking{true, false, false, true};

// The third marble settles PlayerSinksWhileAnotherRestsOutside: the player's has sunk, nothing
// moves or blocks, and the resting one can no longer be struck, so the level is lost. Swap it for
// a rolling one and the outcome stays open.
INSTANTIATE_TEST_SUITE_P(
    Rules, DetectLevelCompleteRulesTest,
    ::testing::Values(
        RuleCase{"PlayerAloneSinks", {PlayerSinking}, 0, Outcome::Won},
        RuleCase{"PlayerSinksLast", {PlayerSinking, Sunk, Sunk}, 0, Outcome::Won},
        RuleCase{"OtherSinksLastAfterThePlayer", {{true, true}, Sinking}, 1, Outcome::Won},
        RuleCase{"PlayerSinksWhileAnotherRestsOutside", {PlayerSinking, Sunk, Resting}, 0, Outcome::Lost},
        RuleCase{"PlayerSinksWhileAStruckMarbleRolls", {PlayerSinking, StruckRolling}, 0, Outcome::Undecided},
        RuleCase{"PlayerSinksWhileAnotherSinks", {PlayerSinking, Sinking}, 0, Outcome::Undecided},
        RuleCase{
            "PlayerSinksWhileAnotherStillMoves", {PlayerSinking, RollingUnflagged}, 0, Outcome::Undecided},
        RuleCase{"OtherSinksBeforeThePlayer", {Player, Sinking}, 1, Outcome::Undecided}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(DetectLevelCompleteSystemTest, PlayersMarbleSankWhileAStruckOneStillRollsDecisionWaitsForIt) {
    Contexts contexts;
    DetectLevelCompleteSystem system{contexts};
    GameContext& game = contexts.game();
    GameEntity* player = game.CreateEntity();
    player->isMarble(true);
    player->isControlledByPlayer(true);
    GameEntity* struck = game.CreateEntity();
    struck->isMarble(true);
    struck->isMoving(true);
    struck->isBlockLeveCompleteDetection(true);

    player->isReachedGoal(true);
    system.Execute();
    EXPECT_EQ(OutcomeOf(game), Outcome::Undecided);

    // The struck marble reaches a goal, comes to rest in it and sinks.
    struck->isMoving(false);
    // At rest but still blocking while it sinks. Without that flag it would look like a marble
    // left outside, and the level would be lost one step before it is won.
    system.Execute();
    EXPECT_EQ(OutcomeOf(game), Outcome::Undecided);
    struck->isBlockLeveCompleteDetection(false);
    struck->isReachedGoal(true);
    // The second marble's goal flag brings the decision up again, now with both sunk and nothing
    // blocking.
    system.Execute();
    EXPECT_EQ(OutcomeOf(game), Outcome::Won);
}

}  // namespace
