/*
 * Raises the cleanup flag over a finished level and checks that one Execute clears the outcome,
 * hint and tutorial state and flags the level's entities as destroyed.
 */
#include "gameplay/flow/CleanupLevelSystem.hpp"

#include <gtest/gtest.h>

#include "tests/gameplay/flow/FlowWorld.hpp"

namespace {

TEST(CleanupLevelSystemTest, LevelItsOutcomeAndItsHintStateGo) {
    FlowWorld world;
    CleanupLevelSystem system{world.contexts};
    GameContext& game = world.contexts.game();
    GameEntity* level = world.CreateLevelEntity();
    GameEntity* marble = game.CreateEntity();
    marble->isMarble(true);
    marble->isCleanupWithLevel(true);
    // Also a marble, but without the cleanup flag: the flag decides what goes, not the kind of
    // entity.
    GameEntity* keeper = game.CreateEntity();
    keeper->isMarble(true);
    game.isLevelComplete(true);
    // Both outcomes are set at once, which play does not need, so that one run covers the clearing
    // of each.
    game.isLevelFailed(true);
    game.isShowHint(true);
    game.SetHint(HintDirection::Up);
    game.SetHintMissMatch(2);
    game.SetTutorialDrag({1, 0}, {0.0f, 0.0f, -0.5f});

    game.isCleanupLevel(true);
    system.Execute();

    EXPECT_FALSE(game.isLevelComplete());
    EXPECT_FALSE(game.isLevelFailed());
    EXPECT_FALSE(game.isShowHint());
    EXPECT_FALSE(game.hasHint());
    EXPECT_FALSE(game.hasHintMissMatch());
    EXPECT_FALSE(game.hasTutorialDrag());
    // Destruction is just a flag at this point, so the entities can still be read.
    EXPECT_TRUE(level->isDestroyed());
    EXPECT_TRUE(marble->isDestroyed());
    EXPECT_FALSE(keeper->isDestroyed());
}

}  // namespace
