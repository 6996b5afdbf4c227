/*
 * Runs SetPlayerAngleSystem on fresh contexts with one player-controlled entity and checks when a
 * swipe angle in the input context becomes a change-angle component on that entity.
 */
#include "gameplay/input/SetPlayerAngleSystem.hpp"

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"

namespace {

class SetPlayerAngleSystemTest : public ::testing::Test {
protected:
    SetPlayerAngleSystemTest() {
        _player->isControlledByPlayer(true);
        _contexts.gameState().isRoundStarted(true);
    }

    // Has to stay first: members are built in declaration order, and both the system and the
    // player entity are made from it.
    Contexts _contexts;
    SetPlayerAngleSystem _system{_contexts};
    GameEntity* _player = _contexts.game().CreateEntity();
};

TEST_F(SetPlayerAngleSystemTest, SwipeBecomesThePlayersRequestedHeading) {
    _contexts.input().ReplaceInput(270.0f);
    _system.Execute();

    ASSERT_TRUE(_player->hasChangeAngle());
    EXPECT_EQ(_player->changeAngle().Value, 270.0f);
}

TEST_F(SetPlayerAngleSystemTest, SwipeIsIgnoredBeforeTheRoundAndWhilePaused) {
    _contexts.gameState().isRoundStarted(false);
    _contexts.input().ReplaceInput(90.0f);
    _system.Execute();
    EXPECT_FALSE(_player->hasChangeAngle());

    // With the round started again, only the pause flag can hold back the second swipe.
    _contexts.gameState().isRoundStarted(true);
    _contexts.gameState().isPause(true);
    _contexts.input().ReplaceInput(90.0f);
    _system.Execute();
    EXPECT_FALSE(_player->hasChangeAngle());
}

}  // namespace
