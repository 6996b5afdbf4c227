/*
 * Checks how the undo states of a scene are gathered. Of names the view types and returns a
 * function; calling that function collects a state from each active view in the running world,
 * which the fixture registers globally.
 */
#include "gameplay/undo/SceneUndoSnapshot.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "tests/gameplay/undo/JournalUndoState.hpp"

namespace {

using Journal = std::vector<std::string>;

// Stand-ins for the marble and goal views: each names itself in the journal when put back.
template <int Kind>
class JournalView : public engine::Behaviour {
public:
    // Set by Add once the component exists, and needed before CreateUndoState is called.
    Journal* journal = nullptr;
    std::unique_ptr<IUndoState> CreateUndoState() {
        return std::make_unique<JournalUndoState>(gameObject().name(), *journal);
    }
};
using MarbleStandIn = JournalView<0>;
using GoalStandIn = JournalView<1>;

class SceneUndoSnapshotTest : public ::testing::Test {
protected:
    SceneUndoSnapshotTest() { EngineWorld::Use(&_world); }
    // Unregisters the world before the member itself is destroyed.
    ~SceneUndoSnapshotTest() override { EngineWorld::Use(nullptr); }

    template <class T>
    engine::GameObject& Add(const std::string& name) {
        engine::GameObject& object = _world.CreateObject(name);
        object.AddComponent<T>().journal = &_journal;
        return object;
    }

    Journal _journal;
    engine::World _world;
};

// The objects are added with the types mixed, yet the marbles come first because Of names their
// type first. Within a type the order of creation holds, and the inactive "goal B" is left out.
TEST_F(SceneUndoSnapshotTest, SnapshotHoldsEveryActiveViewTypeByTypeInTheOrderGiven) {
    Add<GoalStandIn>("goal A");
    Add<MarbleStandIn>("marble 1");
    Add<GoalStandIn>("goal B").SetActive(false);
    Add<MarbleStandIn>("marble 2");
    Add<GoalStandIn>("goal C");

    // The first pair of parentheses builds the source, the second takes the snapshot.
    for (const auto& state : SceneUndoSnapshot::Of<MarbleStandIn, GoalStandIn>()()) {
        state->ApplyUndo();
    }

    EXPECT_EQ(_journal, (Journal{"marble 1", "marble 2", "goal A", "goal C"}));
}

TEST(SceneUndoSnapshotNoWorldTest, WithoutARunningWorldTheSnapshotIsEmpty) {
    EngineWorld::Use(nullptr);
    EXPECT_TRUE(SceneUndoSnapshot::Of<MarbleStandIn>()().empty());
}

}  // namespace
