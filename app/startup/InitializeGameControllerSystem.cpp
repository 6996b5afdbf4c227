/*
 * Reacts to the application's initialized flag by calling Initialize on the game scene's
 * controller, found through its static Instance.
 */
#include "app/startup/InitializeGameControllerSystem.hpp"

#include "app/startup/GameControllerBehaviour.hpp"
#include "engine/log/Logger.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"

InitializeGameControllerSystem::InitializeGameControllerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app().CreateCollector(AppMatcher::AppInitialized())) {}

bool InitializeGameControllerSystem::Filter(AppEntity* entity) {
    // The flag is tested again because an entity is collected at the change and handled later.
    return entity->isAppInitialized();
}

void InitializeGameControllerSystem::Execute(std::vector<AppEntity*>&) {
    if (GameControllerBehaviour::Instance == nullptr) {
        // The game scene is among the preloaded scenes, so this means a broken scene set-up.
        engine::Logger::Get("InitializeGameControllerSystem")
            .Error("No game controller in the loaded scenes");
        // Without a controller the game is not started; the error is only logged.
        return;
    }
    GameControllerBehaviour::Instance->Initialize();
}
