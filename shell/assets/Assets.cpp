/*
 * Holds the type-indexed cache table behind the asset templates and supplies the loader for object
 * templates, which checks names against the current world's registry.
 */
#include "shell/assets/Assets.hpp"

#include "engine/process/ProcessState.hpp"
#include "engine/scene/World.hpp"
#include "shell/assets/EngineWorld.hpp"

namespace {

// The loaders of a run read its own assets folder.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "Assets", [] { Assets::Reset(); });

}  // namespace

std::map<std::type_index, std::unique_ptr<IAssetCache>>& Assets::Caches() {
    static std::map<std::type_index, std::unique_ptr<IAssetCache>> caches;
    return caches;
}

void Assets::Reset() {
    // Registered loaders live inside the caches and go with them, so they must be registered again
    // before the next load.
    Caches().clear();
}

std::shared_ptr<TemplateAsset> Assets::LoadTemplate(const std::string& name) {
    engine::World* world = EngineWorld::Get();
    if (world == nullptr || !world->templates().Has(name)) {
        // The cache remembers this miss, so the world must be set before a template is first
        // requested.
        return nullptr;
    }
    return std::make_shared<TemplateAsset>(TemplateAsset{name});
}

engine::GameObject* Assets::InstantiateObject(const std::string& name, engine::GameObject* parent) {
    std::shared_ptr<TemplateAsset> asset = Load<TemplateAsset>(name);
    engine::World* world = EngineWorld::Get();
    // A cached template can outlast the world, hence the second check.
    if (!asset || world == nullptr) {
        return nullptr;
    }
    return world->templates().Instantiate(asset->name, parent);
}
