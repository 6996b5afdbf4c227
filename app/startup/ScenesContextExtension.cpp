/*
 * Starts a scene load on a new entity and returns it for further marking. LoadSceneAsyncSystem
 * matches the three components together, so leaving one out would leave the load unpolled.
 */
#include "app/startup/ScenesContextExtension.hpp"

#include "engine/scene/World.hpp"
#include "model/app/AppContext.hpp"
#include "shell/assets/EngineWorld.hpp"

AppEntity* ScenesContextExtension::LoadSceneAsync(AppContext& app, int sceneBuildIndex,
                                                  engine::LoadSceneMode mode) {
    AppEntity* entity = app.CreateEntity();
    entity->AddSceneBuildIndex(sceneBuildIndex);
    entity->AddProgress(0.0f);
    entity->AddAsyncOperation(EngineWorld::Get()->scenes().LoadSceneAsync(sceneBuildIndex, mode));
    return entity;
}
