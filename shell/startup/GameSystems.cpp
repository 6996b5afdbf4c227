/*
 * Assembles the game's systems in a fixed order, with the currency and skin features ahead of the
 * generated-style event and cleanup systems.
 */
#include "shell/startup/GameSystems.hpp"

#include "gameplay/currency/CurrencyFeature.hpp"
#include "gameplay/skins/SkinFeature.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"
#include "model/gamestate/GameStateEventSystems.hpp"
#include "model/input/InputCleanupSystems.hpp"
#include "model/input/InputEventSystems.hpp"

GameSystems::GameSystems(Contexts& contexts) {
    Emplace<CurrencyFeature>(contexts);
    Emplace<SkinFeature>(contexts);
    // For input, then game state, event systems are added before the cleanup systems.
    Emplace<InputEventSystems>(contexts);
    Emplace<InputCleanupSystems>(contexts);
    Emplace<GameStateEventSystems>(contexts);
    Emplace<GameStateCleanupSystems>(contexts);
}

GameAfterEventsSystems::GameAfterEventsSystems(Contexts& contexts) {}
