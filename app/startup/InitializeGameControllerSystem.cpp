/*
 * Passes the AppInitialized change on to the game scene's controller. That behaviour must have
 * awoken by then, because Execute reaches it through the static Instance.
 */
#include "app/startup/InitializeGameControllerSystem.hpp"

#include "app/startup/GameControllerBehaviour.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"

InitializeGameControllerSystem::InitializeGameControllerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app().CreateCollector(AppMatcher::AppInitialized())) {}

bool InitializeGameControllerSystem::Filter(AppEntity* entity) {
    return entity->isAppInitialized();
}

void InitializeGameControllerSystem::Execute(std::vector<AppEntity*>&) {
    GameControllerBehaviour::Instance->Initialize();
}
