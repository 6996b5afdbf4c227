/*
 * Checks how an undo request takes moves off the undo stack. Each entry of the stack is one move,
 * a list of states, and the last entry is the latest. The fixture raises the undo flag for a
 * single Execute, and the states write their names to a journal, which shows what was applied and
 * in what order.
 */
#include "gameplay/undo/ApplyUndoSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contexts/Contexts.hpp"
#include "tests/gameplay/undo/JournalUndoState.hpp"

namespace {

using Journal = std::vector<std::string>;

class ApplyUndoSystemTest : public ::testing::Test {
protected:
    ApplyUndoSystemTest() { _player->isControlledByPlayer(true); }

    void Undo() {
        _contexts.game().isApplyUndo(true);
        _system.Execute();
        _contexts.game().isApplyUndo(false);
    }

    // Needs an undo stack to be present, which is why the test without one checks hasUndoStack.
    std::size_t StackSize() const { return _contexts.gameState().undoStack().Value.size(); }

    // Declared before the contexts and so destroyed after them: the states on the stack refer to
    // this journal.
    Journal _journal;
    Contexts _contexts;
    ApplyUndoSystem _system{_contexts};
    GameEntity* _player = _contexts.game().CreateEntity();
};

TEST_F(ApplyUndoSystemTest, UndoWithNothingRecordedDoesNothing) {
    Undo();
    // The request must not create a stack either.
    EXPECT_FALSE(_contexts.gameState().hasUndoStack());

    _contexts.gameState().ReplaceUndoStack({});
    Undo();
    EXPECT_EQ(StackSize(), 0u);
}

TEST_F(ApplyUndoSystemTest, EachUndoTakesBackTheLatestMoveMarblesFirst) {
    // The second move lies on top, so the first undo applies "marble" and then "goal" and leaves
    // one entry.
    _contexts.gameState().ReplaceUndoStack(
        {{JournalUndoState::Make("first move", _journal)},
         {JournalUndoState::Make("marble", _journal), JournalUndoState::Make("goal", _journal)}});

    Undo();
    EXPECT_EQ(_journal, (Journal{"marble", "goal"}));
    EXPECT_EQ(StackSize(), 1u);

    Undo();
    EXPECT_EQ(_journal, (Journal{"marble", "goal", "first move"}));
    EXPECT_EQ(StackSize(), 0u);
}

TEST_F(ApplyUndoSystemTest, UndoAfterThePlayersMarbleSankTakesItOutWithoutFailingTheLevel) {
    GameContext& game = _contexts.game();
    _player->isReachedGoal(true);
    // "struck" is given the game context, so it fails the level if the player's marble still
    // counts as sunk when it is applied. The level stays undecided when ReachedGoal is cleared
    // before that.
    _contexts.gameState().ReplaceUndoStack(
        {{JournalUndoState::Make("player", _journal), JournalUndoState::Make("struck", _journal, &game)}});

    Undo();

    EXPECT_EQ(_journal, (Journal{"player", "struck"}));
    EXPECT_FALSE(_player->isReachedGoal());
    EXPECT_FALSE(game.isLevelFailed());
}

TEST_F(ApplyUndoSystemTest, DecidedLevelStaysAsItIs) {
    _contexts.gameState().ReplaceUndoStack({{JournalUndoState::Make("marble", _journal)}});
    _contexts.game().isLevelComplete(true);

    Undo();

    EXPECT_TRUE(_journal.empty());
    // The move stays on the stack; the request is ignored, not used up.
    EXPECT_EQ(StackSize(), 1u);
}

}  // namespace
