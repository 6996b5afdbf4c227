#include "gameplay/flow/LevelFeature.hpp"

#include <gtest/gtest.h>

#include "gameplay/flow/StartRoundSystem.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"
#include "services/userdata/SavegameService.hpp"
#include "tests/gameplay/flow/FlowWorld.hpp"

namespace {

// Answers the clean-up as the level's view does: the next level may be built.
class LevelViewStandIn : public IAnyCleanupLevelListener {
public:
    explicit LevelViewStandIn(GameContext& game) : _game(game) {
        // The listener sits on an entity of its own, without the clean-up mark, so it is still
        // there for later levels.
        game.CreateEntity()->AddAnyCleanupLevelListener(this);
    }
    // The answer comes during the Game events, after the level flow has run in this frame, so the
    // flow can act on it in the next frame at the earliest.
    void OnAnyCleanupLevel(GameEntity* entity) override { _game.isCreateLevel(true); }

private:
    GameContext& _game;
};

// One frame of the game side in the order the application runs it: the round start and the level
// flow, then the Game events, then the end-of-frame clean-up.
class LevelFeatureTest : public ::testing::Test {
protected:
    void Frame() {
        _startRound.Execute();
        _feature.Execute();
        _gameEvents.Execute();
        _gameCleanup.Cleanup();
        _gameStateCleanup.Cleanup();
    }

    GameContext& game() { return _world.contexts.game(); }

    // The world comes first because the listener and all systems below are built on its contexts,
    // and it is destroyed after them.
    FlowWorld _world{20};
    LevelViewStandIn _levelView{_world.contexts.game()};
    StartRoundSystem _startRound{_world.contexts};
    LevelFeature _feature{_world.contexts};
    GameEventSystems _gameEvents{_world.contexts};
    GameCleanupSystems _gameCleanup{_world.contexts};
    GameStateCleanupSystems _gameStateCleanup{_world.contexts};
};

TEST_F(LevelFeatureTest, FirstLevelOfARoundIsBuiltInTheFrameTheRoundStarts) {
    SavegameService::HighestLevel(2);
    _world.contexts.gameState().isStartRound(true);
    Frame();

    ASSERT_NE(game().levelEntity(), nullptr);
    // Indices count from 0 and asset names from 1, so index 2 is "Level3".
    EXPECT_EQ(game().levelEntity()->asset().Value, "Level3");
    EXPECT_EQ(game().currentLevel().Value, 2);
}

TEST_F(LevelFeatureTest, ChangeOfLevelClearsTheOldLevelInOneFrameAndBuildsTheNewOneInTheNext) {
    _world.contexts.gameState().isStartRound(true);
    Frame();
    GameEntity* marble = game().CreateEntity();
    marble->isMarble(true);
    // This mark ties the marble to the level, so it must vanish with it.
    marble->isCleanupWithLevel(true);
    game().isLevelComplete(true);

    game().ReplaceStartLevel(5);
    Frame();
    EXPECT_EQ(game().levelEntity(), nullptr);
    EXPECT_FALSE(marble->isEnabled());
    EXPECT_FALSE(game().isLevelComplete());
    // The index is still that of the first level, as the new one is not built yet.
    EXPECT_EQ(game().currentLevel().Value, 0);

    Frame();
    ASSERT_NE(game().levelEntity(), nullptr);
    EXPECT_EQ(game().levelEntity()->asset().Value, "Level6");
    EXPECT_EQ(game().currentLevel().Value, 5);
}

}  // namespace
