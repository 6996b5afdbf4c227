/*
 * Drives level creation by request: a start index is stored, the create flag is raised, and one
 * Execute builds the level entity and records the index played. The tests cover a normal request,
 * indices beyond either end, a level that is still there and an empty level list.
 */
#include "gameplay/flow/CreateLevelSystem.hpp"

#include <gtest/gtest.h>

#include "tests/gameplay/flow/FlowWorld.hpp"

namespace {

class CreateLevelSystemTest : public ::testing::Test {
protected:
    void Create(int requested) {
        // The index goes in before the flag, so the request is complete when the system runs.
        _world.contexts.game().ReplaceStartLevel(requested);
        _world.contexts.game().isCreateLevel(true);
        _system.Execute();
    }

    FlowWorld _world{20};
    CreateLevelSystem _system{_world.contexts};
};

TEST_F(CreateLevelSystemTest, RequestedLevelIsBuiltWithAFreshUndoHistory) {
    GameContext& game = _world.contexts.game();
    // Two empty entries are enough to show that the history of the previous level is dropped.
    _world.contexts.gameState().ReplaceUndoStack({{}, {}});
    game.isBonusLevel(true);
    Create(3);

    ASSERT_NE(game.levelEntity(), nullptr);
    // Indices count from 0 and asset names from 1, so index 3 is Level4.
    EXPECT_EQ(game.levelEntity()->asset().Value, "Level4");
    EXPECT_EQ(game.currentLevel().Value, 3);
    EXPECT_TRUE(_world.contexts.gameState().undoStack().Value.empty());
    EXPECT_FALSE(game.isBonusLevel());
    // The request is used up, so it cannot start a second level.
    EXPECT_TRUE(game.startLevelEntity()->isDestroyed());
}

struct WrapCase {
    int requested;
    int played;
};

// Adds the parameter to the existing fixture, so TEST_P can use the same Create and 20-level
// world.
class CreateLevelWrapTest : public CreateLevelSystemTest, public ::testing::WithParamInterface<WrapCase> {};

// With 20 levels, 20 becomes 0 and plays Level1, while -1 becomes 19 and plays Level20. The
// warning shows that the request was out of range.
TEST_P(CreateLevelWrapTest, IndexOutsideTheLevelsWrapsToTheOtherEnd) {
    Create(GetParam().requested);

    EXPECT_EQ(_world.contexts.game().currentLevel().Value, GetParam().played);
    EXPECT_EQ(_world.contexts.game().levelEntity()->asset().Value,
              "Level" + std::to_string(GetParam().played + 1));
    EXPECT_TRUE(_world.log->Contains(engine::LogLevel::Warn, "outside the 20 levels"));
}

// The skip button on the last level asks for the level count; the debug actions ask for -1 and it.
INSTANTIATE_TEST_SUITE_P(Ends, CreateLevelWrapTest, ::testing::Values(WrapCase{20, 0}, WrapCase{-1, 19}));

// The running level wins and the new request is refused with an error; a second level entity would
// leave levelEntity ambiguous.
TEST_F(CreateLevelSystemTest, RequestWhileALevelIsStillBuiltKeepsTheOneLevel) {
    GameEntity* running = _world.CreateLevelEntity();
    Create(5);

    EXPECT_EQ(_world.contexts.game().levelEntity(), running);
    EXPECT_TRUE(_world.log->Contains(engine::LogLevel::Error, "still built"));
}

// Builds its own world because the fixture's has 20 levels. With a count of zero there is nothing
// to wrap to, so even index 0 must end in an error.
TEST(CreateLevelSystemNoLevelsTest, NoConfiguredLevelsBuildNothing) {
    FlowWorld world{0};
    CreateLevelSystem system{world.contexts};
    world.contexts.game().ReplaceStartLevel(0);
    world.contexts.game().isCreateLevel(true);
    system.Execute();

    EXPECT_EQ(world.contexts.game().levelEntity(), nullptr);
    EXPECT_TRUE(world.log->Contains(engine::LogLevel::Error, "No levels"));
}

}  // namespace
