#include "gameplay/flow/LevelFeature.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ecs/EntityRef.hpp"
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
    // A marble as the level's view links it: it goes with its level.
    GameEntity* CreateMarble() {
        GameEntity* marble = game().CreateEntity();
        marble->isMarble(true);
        marble->isCleanupWithLevel(true);
        return marble;
    }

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
    GameEntity* marble = CreateMarble();
    game().isLevelComplete(true);

    game().ReplaceStartLevel(5);
    Frame();
    EXPECT_EQ(game().levelEntity(), nullptr);
    EXPECT_FALSE(marble->isEnabled());
    EXPECT_FALSE(game().isLevelComplete());
    EXPECT_EQ(game().currentLevel().Value, 0);

    Frame();
    ASSERT_NE(game().levelEntity(), nullptr);
    EXPECT_EQ(game().levelEntity()->asset().Value, "Level6");
    EXPECT_EQ(game().currentLevel().Value, 5);
}

// When a level request (the restart or skip button, a popup's continue) arrives, counted from the
// frame whose end sees the player's marble sink.
enum class RequestAt { BeforeTheSinkEnds, InTheDecidingFrame, AfterTheDecidingFrame };

struct RequestRaceCase {
    std::string name;
    bool otherMarbleOut;  // the player's marble sinks while another is still out: a loss
    RequestAt request;
};

void PrintTo(const RequestRaceCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelRequestRaceTest : public LevelFeatureTest, public ::testing::WithParamInterface<RequestRaceCase> {
protected:
    // What a marble's sink animation does when it ends, after the frame's systems; a marble whose level
    // was torn down has lost its view and sets nothing.
    static void SinkEnds(const engine::EntityRef<GameEntity>& marble) {
        if (GameEntity* alive = marble.get(); alive != nullptr && !alive->isDestroyed()) {
            alive->isReachedGoal(true);
        }
    }
};

// A request made around the frame that decides the level leaves a board that plays: the new level is
// built without the old level's outcome, and no end-of-level popup of the old level comes after it.
TEST_P(LevelRequestRaceTest, RequestAroundTheDecisionLeadsToAPlayableLevel) {
    _world.contexts.gameState().isStartRound(true);
    Frame();
    GameEntity* player = CreateMarble();
    player->isControlledByPlayer(true);
    if (GetParam().otherMarbleOut) {
        CreateMarble();
    }
    Frame();
    const engine::EntityRef<GameEntity> sinking(player);

    switch (GetParam().request) {
        case RequestAt::BeforeTheSinkEnds:
            game().ReplaceStartLevel(5);
            Frame();
            SinkEnds(sinking);
            break;
        case RequestAt::InTheDecidingFrame:
            SinkEnds(sinking);
            game().ReplaceStartLevel(5);
            Frame();
            break;
        case RequestAt::AfterTheDecidingFrame:
            SinkEnds(sinking);
            Frame();
            ASSERT_TRUE(GetParam().otherMarbleOut ? game().isLevelFailed() : game().isLevelComplete())
                << "this frame decides the level";
            game().ReplaceStartLevel(5);
            break;
    }
    Frame();
    Frame();
    _world.Advance(2.0f);
    Frame();

    ASSERT_NE(game().levelEntity(), nullptr);
    EXPECT_EQ(game().levelEntity()->asset().Value, "Level6");
    EXPECT_EQ(game().currentLevel().Value, 5);
    EXPECT_FALSE(game().isLevelComplete());
    EXPECT_FALSE(game().isLevelFailed());
    EXPECT_TRUE(_world.PopupRequests().empty());
    EXPECT_FALSE(_world.log->Contains(engine::LogLevel::Warn, "No running level"));
}

INSTANTIATE_TEST_SUITE_P(
    Races, LevelRequestRaceTest,
    ::testing::Values(
        RequestRaceCase{"WinRequestBeforeTheSinkEnds", false, RequestAt::BeforeTheSinkEnds},
        RequestRaceCase{"WinRequestInTheDecidingFrame", false, RequestAt::InTheDecidingFrame},
        RequestRaceCase{"WinRequestAfterTheDecidingFrame", false, RequestAt::AfterTheDecidingFrame},
        RequestRaceCase{"LossRequestBeforeTheSinkEnds", true, RequestAt::BeforeTheSinkEnds},
        RequestRaceCase{"LossRequestInTheDecidingFrame", true, RequestAt::InTheDecidingFrame},
        RequestRaceCase{"LossRequestAfterTheDecidingFrame", true, RequestAt::AfterTheDecidingFrame}),
    [](const ::testing::TestParamInfo<RequestRaceCase>& info) { return info.param.name; });

}  // namespace
