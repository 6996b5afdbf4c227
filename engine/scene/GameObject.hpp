#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Lifetime.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

class Scene;
class World;

// A scene object: a name, a place in the ordered hierarchy of its scene, an active flag, a layer, a
// transform and the behaviours attached to it. An object owns its children and its behaviours; the roots
// are owned by their scene. Objects are made by World::CreateObject, GameObject::CreateChild,
// Scene::CreateRoot or by instantiating a template, and end through World::Destroy (at the end of the
// frame) or World::DestroyImmediate.
class GameObject {
    class Key {
        friend class World;
        Key() = default;
    };

public:
    GameObject(World& world, std::string name, Key);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return _world; }
    // The scene the object belongs to (that of its root).
    Scene& scene() const { return *_scene; }
    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    // Layer 0..31; colliders and cameras filter on it. Values outside are clamped.
    int layer() const { return _layer; }
    void layer(int value);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    bool isMarkedForDestruction() const { return _markedForDestruction; }
    // Expires when the object is destroyed; tweens, delayed calls and undo states hold it.
    std::weak_ptr<const void> AliveToken() const { return _lifetime.Token(); }

    // Hierarchy, in sibling order.
    GameObject* parent() const { return _parent; }
    std::size_t childCount() const { return _children.size(); }
    GameObject& child(std::size_t index) const { return *_children.at(index); }
    GameObject& CreateChild(std::string name);
    // nullptr makes the object a root of its scene; it becomes the last sibling either way. Parenting an
    // object under itself or one of its descendants is refused with a warning.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by a path of names separated by '/'; the first match in sibling order.
    GameObject* FindChild(std::string_view path) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "components derive from engine::Behaviour");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    std::size_t componentCount() const { return _components.size(); }
    // Moves on whenever a component is added to or removed from the object.
    std::uint64_t componentsVersion() const { return _componentsVersion; }

    // What a subsystem worked out from the object's components (which of them play which part, say),
    // kept on the object under the subsystem's key; the subsystem compares componentsVersion() with the
    // version it recorded to know when to work it out again.
    class Cache {
    public:
        virtual ~Cache() = default;
        std::uint64_t componentsVersion = 0;
    };
    Cache* FindCache(const void* key) const {
        for (const auto& [owner, cache] : _caches) {
            if (owner == key) {
                return cache.get();
            }
        }
        return nullptr;
    }
    Cache& AddCache(const void* key, std::unique_ptr<Cache> cache) const {
        _caches.emplace_back(key, std::move(cache));
        return *_caches.back().second;
    }
    Behaviour& component(std::size_t index) const { return *_components.at(index); }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    // Calls visit(T&) for each component of type T, in component order, without making a list; one
    // added meanwhile is visited too.
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(_components[i].get())) {
                visit(*match);
            }
        }
    }
    // This object, then its ancestors; without includeInactive only objects active in the hierarchy count.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->_parent) {
            if (includeInactive || object->_activeInHierarchy) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // This object, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

private:
    friend class Behaviour;
    friend class World;
    friend class Scene;
    friend class SceneManager;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Behaviour> component);
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    // Recomputes the cached hierarchy flag below this object and collects the behaviours of objects whose
    // flag changed, in hierarchy order.
    void PropagateActive(std::vector<ObjectRef<Behaviour>>& changed);
    // PropagateActive from here, then brings every changed behaviour's lifecycle up to date.
    void RefreshActive();
    void AssignScene(Scene& scene);

    World& _world;
    Scene* _scene = nullptr;
    std::string _name;
    Transform _transform;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Behaviour>> _components;
    Lifetime _lifetime;
    mutable std::vector<std::pair<const void*, std::unique_ptr<Cache>>> _caches;
    std::uint64_t _componentsVersion = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _markedForDestruction = false;
    bool _destroying = false;
};

template <class T>
T* Behaviour::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Behaviour::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Behaviour::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Behaviour::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
