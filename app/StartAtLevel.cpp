/*
 * Waits until a round has started, then requests the chosen level once, unless it is already the
 * start level.
 */
#include "app/StartAtLevel.hpp"

#include "model/contexts/Contexts.hpp"

void StartAtLevel::AfterFrame(Contexts& contexts) {
    if (_done || !contexts.gameState().isRoundStarted()) {
        return;
    }
    _done = true;
    GameContext& game = contexts.game();
    if (!game.hasStartLevel() || game.startLevel().Value != _level) {
        game.ReplaceStartLevel(_level);
    }
}
