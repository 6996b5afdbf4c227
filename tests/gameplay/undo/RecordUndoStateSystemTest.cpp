/*
 * Checks when a swipe is recorded as a move that can be undone. Each case sets which marbles are
 * moving, adds an entity saying whether the swipe fitted, and runs the system once. The stack
 * starts with one earlier move, so a recorded snapshot makes two entries and a refused one leaves
 * one.
 */
#include "gameplay/undo/RecordUndoStateSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contexts/Contexts.hpp"
#include "tests/gameplay/undo/JournalUndoState.hpp"

namespace {

struct RecordCase {
    std::string name;
    // Becomes the value of the ValidInput component; a swipe that did not fit still adds the
    // component, with false.
    bool fitted;
    bool playerMoving;
    int otherMarblesMoving;
    bool records;
};

class RecordUndoStateSystemTest : public ::testing::TestWithParam<RecordCase> {
protected:
    RecordUndoStateSystemTest() {
        _player->isControlledByPlayer(true);
        _player->isMarble(true);
        _contexts.gameState().ReplaceUndoStack({{JournalUndoState::Make("earlier", _journal)}});
    }

    std::vector<std::string> _journal;
    Contexts _contexts;
    // The source is a function, so a snapshot's states are made when the system asks for them, new
    // ones on each call.
    RecordUndoStateSystem _system{_contexts, [this]() {
                                      return RecordUndoStateSystem::Snapshot{
                                          JournalUndoState::Make("marble", _journal),
                                          JournalUndoState::Make("goal", _journal)};
                                  }};
    GameEntity* _player = _contexts.game().CreateEntity();
};

TEST_P(RecordUndoStateSystemTest, SnapshotOnlyWhenTheSwipeFittedAndOnlyThePlayersMarbleMoves) {
    // The moving flags are set before the swipe's result, so the system finds both in the same
    // Execute.
    _player->isMoving(GetParam().playerMoving);
    for (int i = 0; i < GetParam().otherMarblesMoving; ++i) {
        GameEntity* struck = _contexts.game().CreateEntity();
        struck->isMarble(true);
        struck->isMoving(true);
    }
    _contexts.game().CreateEntity()->AddValidInput(GetParam().fitted);
    _system.Execute();

    const auto& stack = _contexts.gameState().undoStack().Value;
    // Stops the test on a mismatch, before the contents of the last entry are examined.
    ASSERT_EQ(stack.size(), GetParam().records ? 2u : 1u);
    if (GetParam().records) {
        // Appended after the earlier move, in the order the source gave.
        for (const auto& state : stack.back()) {
            state->ApplyUndo();
        }
        // "earlier" is missing from the journal, which shows that the last entry is the new move
        // and that it was not merged with the old one.
        EXPECT_EQ(_journal, (std::vector<std::string>{"marble", "goal"}));
    }
}

// The third case differs from the first just by one struck marble in motion, and that is enough to
// refuse the snapshot.
INSTANTIATE_TEST_SUITE_P(Swipes, RecordUndoStateSystemTest,
                         ::testing::Values(RecordCase{"FittingSwipe", true, true, 0, true},
                                           RecordCase{"SwipeThatFitsNoConnection", false, false, 0, false},
                                           RecordCase{"SwipeWhileAStruckMarbleRolls", true, true, 1, false},
                                           RecordCase{"OnlyAnotherMarbleMoves", true, false, 1, false}),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

}  // namespace
