/*
 * Checks what a LevelView does once it is linked to the contexts: the entities it makes for its
 * marbles, the level data it publishes in the game context and its answer to the cleanup of the
 * level. Levels are made in code and loaded through the board fixture, which also links them. The
 * search for the nearest point is tested on its own, with ties and without points.
 */
#include "gameplay/level/LevelView.hpp"

#include <gtest/gtest.h>

#include "gameplay/board/LevelPoint.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

// A straight track 0 - 1 - 2 with the player at 0 and a goal at 2.
LevelFile Line(bool withMarble) {
    LevelBuilder builder;
    const int a = builder.Point(0, 0);
    const int b = builder.Point(1, 0);
    const int c = builder.Point(2, 0);
    const int d = builder.Point(2, 2);
    builder.Connect(a, b).Connect(b, c).Player(a).Goal(c).Hints({HintDirection::Right});
    // The extra marble stands on the middle point, and its goal lies on a point without
    // connections, so there are as many goals as marbles either way.
    if (withMarble) {
        builder.Marble(b).Goal(d);
    }
    return builder.Build();
}

TEST(LevelViewTest, LinkMakesOneEntityPerMarblePlayerFirstAndPublishesTheLevel) {
    for (bool withMarble : {false, true}) {
        SCOPED_TRACE(withMarble ? "one other marble" : "no other marble");
        Board board;
        LevelView& level = board.Load(Line(withMarble));

        auto marbles = board.contexts->game().GetGroup(GameMatcher::Marble()).GetEntities();
        ASSERT_EQ(marbles.size(), withMarble ? 2u : 1u);
        GameEntity& player = Board::EntityOf(board.player());
        EXPECT_EQ(board.contexts->game().controlledByPlayerEntity(), &player);
        EXPECT_TRUE(player.isCleanupWithLevel());
        EXPECT_EQ(player.angle().Value, 0.0f);
        EXPECT_EQ(player.speed().Value, board.config.speed);
        EXPECT_EQ(player.view().Value, &board.player());
        if (withMarble) {
            GameEntity& other = Board::EntityOf(board.marble(0));
            // A lower creation index means that the player's entity was made before the other one.
            EXPECT_LT(player.creationIndex(), other.creationIndex());
            EXPECT_FALSE(other.isControlledByPlayer());
            EXPECT_TRUE(other.isMarble() && other.isCleanupWithLevel());
        }
        EXPECT_EQ(board.contexts->game().levelBounds().Value, level.LevelBounds);
        EXPECT_EQ(board.contexts->game().hintDirections().Value,
                  std::vector<HintDirection>{HintDirection::Right});
        // Linking snaps each marble onto its point.
        EXPECT_TRUE(board.AtPoint(board.player(), Line(withMarble), 0));
    }
}

TEST(LevelViewTest, CleanupOfTheLevelAsksForTheNextOne) {
    Board board;
    board.Load(Line(false));
    GameEventSystems events(*board.contexts);
    // The level is already loaded at this stage, and the request for the next one is looked for
    // only after the event systems have run.
    board.contexts->game().isCleanupLevel(true);
    events.Execute();
    EXPECT_TRUE(board.contexts->game().isCreateLevel());
}

TEST(LevelViewTest, NearestPointPrefersTheEarlierOfEquallyNearPoints) {
    Board board;
    LevelBuilder builder;
    const int left = builder.Point(0, 0);
    const int right = builder.Point(2, 0);
    const int top = builder.Point(1, 2);
    builder.Connect(left, top).Connect(right, top).Player(top).Goal(left);
    LevelView& level = board.Load(builder.Build());

    // (1, 0) is 1 away from both the left and the right point and 2 from the top one, so the tie
    // goes to index 0. A shift to x = 1.01 leaves 0.99 to the right point and breaks the tie.
    EXPECT_EQ(level.GetNearestLevelPoint({1, 0, -0.18f}), level.LevelPoints[0]);
    EXPECT_EQ(level.GetNearestLevelPoint({1.01f, 0, 0}), level.LevelPoints[1]);
    EXPECT_EQ(level.GetNearestLevelPoint({1, 1.9f, 0}), level.LevelPoints[2]);

    // A view that was never loaded has no points, and the search answers with null.
    LevelView empty;
    EXPECT_EQ(empty.GetNearestLevelPoint({0, 0, 0}), nullptr);
}

}  // namespace
