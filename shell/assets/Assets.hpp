#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/GameObject.hpp"
#include "shell/assets/AssetCache.hpp"
#include "shell/assets/TemplateAsset.hpp"

namespace engine {
class World;
}

// Loads assets by name through one cache per element type. Object templates come from the running
// world's template registry (EngineWorld); other types are loaded by the loader registered for them.
class Assets {
public:
    template <class T>
    static void RegisterLoader(typename AssetCache<T>::Loader loader) {
        Caches()[std::type_index(typeid(T))] = std::make_unique<AssetCache<T>>(std::move(loader));
    }

    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return Cache<T>().Load(name);
    }
    // As Load, without the warning when the asset does not exist.
    template <class T>
    static std::shared_ptr<T> Find(const std::string& name) {
        return Cache<T>().Load(name, false);
    }

    // A copy of the named template under parent (at the active scene's root for nullptr), and its
    // component T; nullptr when the template or the component is missing.
    template <class T>
    static T* Instantiate(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = InstantiateObject(name, parent);
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }
    static engine::GameObject* InstantiateObject(const std::string& name,
                                                 engine::GameObject* parent = nullptr);

    // Forgets every cache and loader (tests).
    static void Reset();

private:
    template <class T>
    static AssetCache<T>& Cache() {
        auto& caches = Caches();
        auto key = std::type_index(typeid(T));
        auto it = caches.find(key);
        if (it == caches.end()) {
            it = caches.emplace(key, std::make_unique<AssetCache<T>>(DefaultLoader<T>())).first;
        }
        return static_cast<AssetCache<T>&>(*it->second);
    }
    template <class T>
    static typename AssetCache<T>::Loader DefaultLoader() {
        if constexpr (std::is_same_v<T, TemplateAsset>) {
            return [](const std::string& name) { return LoadTemplate(name); };
        } else {
            return {};
        }
    }
    static std::shared_ptr<TemplateAsset> LoadTemplate(const std::string& name);
    static std::map<std::type_index, std::unique_ptr<IAssetCache>>& Caches();
};
