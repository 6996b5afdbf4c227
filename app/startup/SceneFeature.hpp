#pragma once

#include <vector>

#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"
#include "model/contexts/Feature.hpp"

class Contexts;

// Once consent is settled, loads every game scene of the configured range additively.
class PreloadScenesFromBuildSettingsSystem final : public engine::ReactiveSystem<AppEntity> {
public:
    using ReactiveSystem::Execute;
    explicit PreloadScenesFromBuildSettingsSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Follows the scene loads in flight and records each scene when it is there.
class LoadSceneAsyncSystem final : public engine::IExecuteSystem {
public:
    explicit LoadSceneAsyncSystem(Contexts& contexts);
    void Execute() override;

private:
    engine::Group<AppEntity>& _loading;
    std::vector<AppEntity*> _buffer;
};

// Sets AllScenesPreloaded once the last preloaded scene has arrived.
class AllScenesPreloadedSystem final : public engine::ReactiveSystem<AppEntity> {
public:
    using ReactiveSystem::Execute;
    explicit AllScenesPreloadedSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
    engine::Group<AppEntity>& _preloading;
};

class SceneFeature : public Feature {
public:
    explicit SceneFeature(Contexts& contexts);
};
