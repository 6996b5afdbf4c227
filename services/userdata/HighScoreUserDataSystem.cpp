/*
 * Carries the high score between the GameState context and its preference key.
 */
#include "services/userdata/HighScoreUserDataSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/gamestate/GameStateComponentsLookup.hpp"
#include "model/gamestate/GameStateMatcher.hpp"
#include "services/userdata/PreferenceKeys.hpp"

HighScoreUserDataSystem::HighScoreUserDataSystem(Contexts& contexts)
    : ValueUserDataSystem(contexts.gameState(), GameStateMatcher::HighScore(),
                          GameStateComponentsLookup::HighScore, PreferenceKeys::HighScore) {}

// The component is set even when nothing is stored, starting at 0.
void HighScoreUserDataSystem::Load() {
    _context.SetHighScore(Stored(0));
}

// Reads the component directly, so Load must have set it first.
std::int32_t HighScoreUserDataSystem::value() const {
    return _context.highScore().Value;
}
