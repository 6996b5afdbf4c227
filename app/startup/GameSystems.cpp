/*
 * Fills two feature lists with the gameplay systems, each built on the same contexts. The first
 * holds round start, level, input, currency, skins, hints, tutorial and the event and cleanup
 * systems; the second holds undo alone. Position in a list matters where one system depends on
 * another's work.
 */
#include "app/startup/GameSystems.hpp"

#include "gameplay/currency/CurrencyFeature.hpp"
#include "gameplay/flow/LevelFeature.hpp"
#include "gameplay/flow/StartRoundSystem.hpp"
#include "gameplay/hints/HintsFeature.hpp"
#include "gameplay/input/InputSystem.hpp"
#include "gameplay/input/SetPlayerAngleSystem.hpp"
#include "gameplay/marbles/GoalView.hpp"
#include "gameplay/marbles/LevelPointWalkerView.hpp"
#include "gameplay/skins/SkinFeature.hpp"
#include "gameplay/tutorial/TutorialFeature.hpp"
#include "gameplay/undo/SceneUndoSnapshot.hpp"
#include "gameplay/undo/UndoSystems.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"
#include "model/gamestate/GameStateEventSystems.hpp"
#include "model/input/InputCleanupSystems.hpp"
#include "model/input/InputEventSystems.hpp"

GameSystems::GameSystems(Contexts& contexts) {
    Emplace<StartRoundSystem>(contexts);
    Emplace<LevelFeature>(contexts);
    Emplace<InputSystem>(contexts);
    Emplace<SetPlayerAngleSystem>(contexts);
    Emplace<CurrencyFeature>(contexts);
    Emplace<SkinFeature>(contexts);
    Emplace<HintsFeature>(contexts);
    // Event systems are added before the cleanup systems of the same context, here and for the
    // game state below.
    Emplace<InputEventSystems>(contexts);
    Emplace<InputCleanupSystems>(contexts);
    Emplace<TutorialFeature>(contexts);
    Emplace<GameStateEventSystems>(contexts);
    Emplace<GameStateCleanupSystems>(contexts);
}

GameAfterEventsSystems::GameAfterEventsSystems(Contexts& contexts) {
    // The two view types given here are the ones the undo snapshot is made for.
    Emplace<UndoSystems>(contexts, SceneUndoSnapshot::Of<LevelPointWalkerView, GoalView>());
}
