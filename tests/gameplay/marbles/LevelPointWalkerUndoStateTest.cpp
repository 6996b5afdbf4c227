/*
 * Checks what undo states do to marbles and goals when they are applied. A small board is loaded,
 * states are taken from its views or built by hand, the board is changed, and ApplyUndo is
 * expected either to start an undo or to leave things alone. Whether a marble is undoing is read
 * from its entity and from the group of undoing entities, and the start delays are measured by
 * advancing the board's time.
 */
#include "gameplay/marbles/LevelPointWalkerUndoState.hpp"

#include <gtest/gtest.h>

#include "gameplay/marbles/GoalUndoState.hpp"
#include "gameplay/marbles/GoalView.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

// The player at 0, another marble at 2, their goals at 1 and 3.
LevelFile TwoMarbles() {
    // Point returns the index of the new point, so a to d are 0 to 3 in this order. The two tracks
    // are not joined, which keeps the marbles out of each other's way.
    LevelBuilder builder;
    const int a = builder.Point(0, 0);
    const int b = builder.Point(1, 0);
    const int c = builder.Point(0, 2);
    const int d = builder.Point(1, 2);
    builder.Connect(a, b).Connect(c, d).Player(a).Goal(b).Marble(c).Goal(d);
    return builder.Build();
}

TEST(LevelPointWalkerUndoStateTest, MarblesThatHaveNotMovedOrWereInAGoalStayWhereTheyAre) {
    Board board;
    board.Load(TwoMarbles());
    LevelPointWalkerView& player = board.player();
    const auto still = player.CreateUndoState();
    // Half a unit from where the player stands, so the goal flag, not a lack of distance, must
    // keep this marble in place.
    const glm::vec3 elsewhere = player.transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
    LevelPointWalkerUndoState inGoal(player, elsewhere, true, true);

    still->ApplyUndo();
    inGoal.ApplyUndo();
    EXPECT_FALSE(Board::EntityOf(player).isUndoing());
    // Counting the whole group also rules out that some other entity was set undoing.
    EXPECT_EQ(board.contexts->game().GetGroup(GameMatcher::Undoing()).count(), 0);
}

TEST(LevelPointWalkerUndoStateTest, SeveralMarblesSetOffOneAfterTheOther) {
    Board board;
    LevelView& level = board.Load(TwoMarbles());
    std::vector<std::unique_ptr<IUndoState>> states;
    for (LevelPointWalkerView* marble : {level.Player, level.Marbles[0]}) {
        // The state has to be taken before the move, since it records the position to return to.
        states.push_back(marble->CreateUndoState());
        marble->SetPosition(marble->transform().position() + glm::vec3(0.5f, 0.0f, 0.0f));
    }
    // Applied back to back with no time passing between them, so the second marble finds the first
    // one already undoing and waits 2 * 0.05 = 0.10 s.
    for (auto& state : states) {
        state->ApplyUndo();
    }
    // Each waits 0.05 s per marble undoing when it starts, then lifts for 0.3 s.
    const auto startsLifting = [&](LevelPointWalkerView& marble) {
        return board.SecondsUntil(
            [&] { return marble.RotateTransform->position().z < LevelPointWalkerView::TrackZ; });
    };
    const double first = startsLifting(*level.Player);
    EXPECT_NEAR(first, 0.05, Board::FrameSeconds);
    // The second measurement starts where the first one ended, so the two are added to get the
    // time since the undo. One frame of tolerance is needed because time advances in frames.
    EXPECT_NEAR(first + startsLifting(*level.Marbles[0]), 0.10, Board::FrameSeconds);
}

TEST(LevelPointWalkerUndoStateTest, StatesOfObjectsThatDiedDoNothing) {
    Board board;
    LevelView& level = board.Load(TwoMarbles());
    LevelPointWalkerUndoState marble(*level.Player, glm::vec3(5.0f), true, false);
    GoalView* goal = board.world.FindObjectOfType<GoalView>();
    GoalUndoState closed(*goal, false);
    // Takes the marbles and goals of the level with it while both states still refer to them. The
    // calls below must notice that and return without touching the dead objects.
    board.world.DestroyImmediate(level.gameObject());

    marble.ApplyUndo();
    closed.ApplyUndo();
    EXPECT_EQ(board.contexts->game().GetGroup(GameMatcher::Undoing()).count(), 0);
}

TEST(GoalUndoStateTest, PutsTheGoalBackAsItWas) {
    Board board;
    board.Load(TwoMarbles());
    GoalView& goal = *board.world.FindObjectOfType<GoalView>();
    // Taken while the goal is active, so applying it after Deactivate has to switch the goal on
    // again. The state built by hand below covers the opposite direction.
    const auto open = goal.CreateUndoState();
    goal.Deactivate();
    open->ApplyUndo();
    EXPECT_TRUE(goal.IsActive());
    GoalUndoState closed(goal, false);
    closed.ApplyUndo();
    EXPECT_FALSE(goal.IsActive());
}

}  // namespace
