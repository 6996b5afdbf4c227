/*
 * Carries scene preloading from consent to a single finished flag. The first system starts one
 * load per build index, the second polls the running operations and attaches each finished scene
 * to its entity, and the third reacts to those scenes and clears their preloading marks. They
 * share no fields: the App entity of each load holds its whole state.
 */
#include "app/startup/SceneFeature.hpp"

#include "app/startup/ScenesContextExtension.hpp"
#include "engine/scene/World.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/ISceneConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "shell/assets/EngineWorld.hpp"

PreloadScenesFromBuildSettingsSystem::PreloadScenesFromBuildSettingsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app().CreateCollector(AppMatcher::ContinueWithGdprConsent())),
      _contexts(contexts) {}

bool PreloadScenesFromBuildSettingsSystem::Filter(AppEntity* entity) {
    // Once everything is preloaded, a repeated consent change must not load the scenes again.
    return entity->isContinueWithGdprConsent() && !_contexts.app().areAllScenesPreloaded();
}

void PreloadScenesFromBuildSettingsSystem::Execute(std::vector<AppEntity*>&) {
    const ISceneConfig& scenes = _contexts.config().scene();
    // The end index is exclusive: a range from 1 to 4 loads scenes 1, 2 and 3.
    for (int index = scenes.StartIndex(); index < scenes.EndIndex(); ++index) {
        ScenesContextExtension::LoadSceneAsync(_contexts.app(), index, engine::LoadSceneMode::Additive)
            ->isPreloading(true);
    }
}

LoadSceneAsyncSystem::LoadSceneAsyncSystem(Contexts& contexts)
    : _loading(contexts.app().GetGroup(AppMatcher::AllOf(
          {AppMatcher::SceneBuildIndex(), AppMatcher::Progress(), AppMatcher::AsyncOperation()}))) {}

void LoadSceneAsyncSystem::Execute() {
    if (_loading.count() == 0) {
        return;
    }
    // Works on a copy, since removing components below takes entities out of the group.
    _loading.GetEntities(_buffer);
    for (AppEntity* entity : _buffer) {
        const auto& operation = entity->asyncOperation().Value;
        entity->ReplaceProgress(operation->progress());
        if (operation->isDone()) {
            int buildIndex = entity->sceneBuildIndex().Value;
            // The operation is a reference into the component, so it is not used after the removal
            // below. Losing that component also ends the polling of this entity.
            entity->AddScene(EngineWorld::Get()->scenes().GetSceneByBuildIndex(buildIndex));
            entity->RemoveAsyncOperation();
            entity->RemoveProgress();
        }
    }
}

AllScenesPreloadedSystem::AllScenesPreloadedSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app().CreateCollector(AppMatcher::Scene())),
      _contexts(contexts),
      _preloading(contexts.app().GetGroup(AppMatcher::Preloading())) {}

bool AllScenesPreloadedSystem::Filter(AppEntity* entity) {
    return entity->hasScene() && entity->isPreloading() && !_contexts.app().areAllScenesPreloaded();
}

void AllScenesPreloadedSystem::Execute(std::vector<AppEntity*>& entities) {
    for (AppEntity* entity : entities) {
        entity->isPreloading(false);
    }
    // All loads are marked in one pass before any scene is recorded, so zero marks means the last
    // has arrived.
    if (_preloading.count() == 0) {
        _contexts.app().areAllScenesPreloaded(true);
    }
}

SceneFeature::SceneFeature(Contexts& contexts) {
    Emplace<PreloadScenesFromBuildSettingsSystem>(contexts);
    Emplace<LoadSceneAsyncSystem>(contexts);
    Emplace<AllScenesPreloadedSystem>(contexts);
}
