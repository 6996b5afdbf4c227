/*
 * Raises the start flag and checks which start level StartRoundSystem asks for, and that it does
 * so just once per run.
 */
#include "gameplay/flow/StartRoundSystem.hpp"

#include <gtest/gtest.h>

#include "services/userdata/SavegameService.hpp"
#include "tests/gameplay/flow/FlowWorld.hpp"

namespace {

class StartRoundSystemTest : public ::testing::Test {
protected:
    FlowWorld _world{20};
    StartRoundSystem _system{_world.contexts};
};

TEST_F(StartRoundSystemTest, RoundStartsOnceAtTheStoredHighestLevel) {
    SavegameService::HighestLevel(4);
    _world.contexts.gameState().isStartRound(true);
    _system.Execute();

    EXPECT_TRUE(_world.contexts.gameState().isRoundStarted());
    EXPECT_EQ(_world.contexts.game().startLevel().Value, 4);

    // A second request in the same run is not a new round.
    _world.contexts.gameState().isStartRound(false);
    // The 9 is a marker: a second round start would overwrite it with the stored 4. The flag is
    // lowered and raised again so that the second request is a fresh change.
    _world.contexts.game().ReplaceStartLevel(9);
    _world.contexts.gameState().isStartRound(true);
    _system.Execute();
    EXPECT_EQ(_world.contexts.game().startLevel().Value, 9);
}

TEST_F(StartRoundSystemTest, StoredLevelBeyondTheLevelsStartsTheFirstLevel) {
    SavegameService::HighestLevel(35);
    _world.contexts.gameState().isStartRound(true);
    _system.Execute();

    EXPECT_EQ(_world.contexts.game().startLevel().Value, 0);
}

}  // namespace
