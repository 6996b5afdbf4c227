/*
 * Holds the shared cache map and the part of asset loading that needs the running world. A loaded
 * template is just a checked name; InstantiateObject makes a new copy from it on each call.
 */
#include "shell/assets/Assets.hpp"

#include "engine/scene/World.hpp"
#include "shell/assets/EngineWorld.hpp"

std::map<std::type_index, std::unique_ptr<IAssetCache>>& Assets::Caches() {
    static std::map<std::type_index, std::unique_ptr<IAssetCache>> caches;
    return caches;
}

void Assets::Reset() {
    Caches().clear();
}

std::shared_ptr<TemplateAsset> Assets::LoadTemplate(const std::string& name) {
    engine::World* world = EngineWorld::Get();
    // Set the world before the first request: a nullptr returned here is cached, and the name
    // stays missing until its cache is replaced or cleared.
    if (world == nullptr || !world->templates().Has(name)) {
        return nullptr;
    }
    return std::make_shared<TemplateAsset>(TemplateAsset{name});
}

engine::GameObject* Assets::InstantiateObject(const std::string& name, engine::GameObject* parent) {
    std::shared_ptr<TemplateAsset> asset = Load<TemplateAsset>(name);
    engine::World* world = EngineWorld::Get();
    if (!asset || world == nullptr) {
        return nullptr;
    }
    return world->templates().Instantiate(asset->name, parent);
}
