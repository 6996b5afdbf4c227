/*
 * Checks that recording runs before undoing when a swipe and an undo request fall into the same
 * frame.
 */
#include "gameplay/undo/UndoSystems.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contexts/Contexts.hpp"
#include "tests/gameplay/undo/JournalUndoState.hpp"

namespace {

TEST(UndoSystemsTest, UndoInTheFrameOfTheSwipeTakesBackThatSwipe) {
    std::vector<std::string> journal;
    Contexts contexts;
    UndoSystems undo{contexts, [&journal]() {
                         return RecordUndoStateSystem::Snapshot{JournalUndoState::Make("marble", journal)};
                     }};
    GameEntity* player = contexts.game().CreateEntity();
    player->isControlledByPlayer(true);
    player->isMoving(true);
    // Starts empty, so the one move that can be undone is the swipe of this frame.
    contexts.gameState().ReplaceUndoStack({});

    contexts.game().CreateEntity()->AddValidInput(true);
    contexts.game().isApplyUndo(true);
    undo.Execute();

    // In the opposite order the undo would find nothing: the journal would be empty and the stack
    // would keep one move.
    EXPECT_EQ(journal, std::vector<std::string>{"marble"});
    EXPECT_TRUE(contexts.gameState().undoStack().Value.empty());
}

}  // namespace
