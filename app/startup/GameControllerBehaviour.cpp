/*
 * Starts the game once per behaviour, on a call that arrives through the static Instance. Awake
 * publishes that pointer and fetches the shared contexts, so it has to run before Initialize.
 * Destroying the behaviour or resetting the process state clears the pointer again.
 */
#include "app/startup/GameControllerBehaviour.hpp"

#include "app/startup/GameController.hpp"
#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/config/ISceneConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "shell/views/EntityView.hpp"

namespace {

[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::Global().Register(engine::ProcessState::Stage::Services, "GameControllerBehaviour",
                                            [] { GameControllerBehaviour::Instance = nullptr; });

}  // namespace

GameControllerBehaviour* GameControllerBehaviour::Instance = nullptr;

GameControllerBehaviour::GameControllerBehaviour() = default;

GameControllerBehaviour::~GameControllerBehaviour() = default;

void GameControllerBehaviour::Awake() {
    Instance = this;
    _contexts = &Contexts::sharedInstance();
}

void GameControllerBehaviour::OnDestroy() {
    // Another behaviour may have taken over the pointer since; only its current holder clears it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GameControllerBehaviour::Initialize() {
    // The controller doubles as the started flag, so a second call leaves the running game
    // untouched.
    if (_gameController) {
        engine::Logger::Get("GameControllerBehaviour")
            .Error("The game was started twice; ignoring the second start");
        return;
    }
    int gameScene = _contexts->config().scene().StartIndex();
    // With a null result the active scene stays as it is and the game still starts.
    if (engine::Scene* scene = world().scenes().GetSceneByBuildIndex(gameScene)) {
        world().scenes().SetActiveScene(*scene);
    }
    engine::TweenManager::Default();  // default settings; made here at the latest
    _gameController = std::make_unique<GameController>(*_contexts, GameCanvas);
    _gameController->Initialize();
}
