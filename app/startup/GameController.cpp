/*
 * Starts the game in two steps. The constructor creates the canvas entity and both system lists,
 * and Initialize moves the lists into the application's barrier groups, initializes them and then
 * raises the game's flag.
 */
#include "app/startup/GameController.hpp"

#include "app/startup/GameSystems.hpp"
#include "engine/ecs/Systems.hpp"
#include "model/contexts/Contexts.hpp"

GameController::GameController(Contexts& contexts, IView* gameCanvas) : _contexts(contexts) {
    GameEntity* canvas = contexts.game().CreateEntity();
    canvas->isGameCanvas(true);
    canvas->AddView(gameCanvas);
    _ownedGameSystems = std::make_unique<GameSystems>(contexts);
    _ownedAfterEventsSystems = std::make_unique<GameAfterEventsSystems>(contexts);
    _gameSystems = _ownedGameSystems.get();
    _gameAfterEventsSystems = _ownedAfterEventsSystems.get();
}

GameController::~GameController() = default;

void GameController::Initialize() {
    AppContext& app = _contexts.app();
    // Moving hands over ownership but not the address, so the plain pointers taken in the
    // constructor still reach the lists below. The owning pointers are null afterwards, so
    // Initialize can run only once.
    app.appSystemsViewBarrier().Value->Add(std::move(_ownedGameSystems));
    app.appSystemsAfterEventsBarrier().Value->Add(std::move(_ownedAfterEventsSystems));
    // The application list initialized long ago; these lists join it now and start by hand, once.
    _gameSystems->Initialize();
    _gameAfterEventsSystems->Initialize();
    // Raised last, when both lists have been initialized.
    app.isGameInitialized(true);
}
