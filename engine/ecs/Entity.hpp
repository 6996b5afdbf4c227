#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ecs/ContextInfo.hpp"
#include "engine/ecs/IComponent.hpp"

namespace engine {

class IEntityOwner;

using ComponentPool = std::vector<ComponentPtr>;

// An entity: a row of component slots by index. Entities are owned by their context and never freed
// while it lives; a destroyed entity is handed out again only when no owner retains it any more.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Called by the context when it makes or reuses the entity.
    void Initialize(int slot, int creationIndex, int totalComponents,
                    std::vector<ComponentPool>* componentPools, const ContextInfo* contextInfo,
                    IEntityOwner* owner);
    void Reactivate(int creationIndex);

    int totalComponents() const { return static_cast<int>(_components.size()); }
    int creationIndex() const { return _creationIndex; }
    bool isEnabled() const { return _isEnabled; }
    // Dense per-context number that stays with the entity object across reuse.
    int slot() const { return _slot; }
    const ContextInfo& contextInfo() const { return *_contextInfo; }

    void AddComponent(int index, ComponentPtr component);
    void RemoveComponent(int index);
    // Adds when absent; a replacement with nothing removes.
    void ReplaceComponent(int index, ComponentPtr component);
    IComponent* GetComponent(int index) const;
    bool HasComponent(int index) const { return _components[static_cast<std::size_t>(index)] != nullptr; }
    bool HasComponents(const std::vector<int>& indices) const;
    bool HasAnyComponent(const std::vector<int>& indices) const;
    int componentCount() const { return _componentCount; }
    std::vector<int> GetComponentIndices() const;
    void RemoveAllComponents();

    ComponentPool& GetComponentPool(int index);
    // A pooled instance of T when one is free, else a new one; the caller fills it and adds it.
    template <class T>
    ComponentPtr CreateComponent(int index) {
        auto& pool = GetComponentPool(index);
        if (!pool.empty()) {
            ComponentPtr component = std::move(pool.back());
            pool.pop_back();
            return component;
        }
        return ComponentPtr(new T(), ComponentDeleter{true});
    }

    void Destroy();
    // Used by the context only.
    void InternalDestroy();

    int retainCount() const { return static_cast<int>(_owners.size()); }
    bool IsRetainedBy(const void* owner) const;
    void Retain(const void* owner);
    void Release(const void* owner);

    std::string ToString() const;

private:
    const std::string& ComponentName(int index) const;
    void ReplaceInternal(int index, ComponentPtr replacement);
    void ThrowIfNotEnabled(const char* action, int index) const;

    std::vector<ComponentPtr> _components;
    std::vector<ComponentPool>* _componentPools = nullptr;
    const ContextInfo* _contextInfo = nullptr;
    IEntityOwner* _owner = nullptr;
    std::vector<const void*> _owners;
    int _slot = -1;
    int _creationIndex = 0;
    int _componentCount = 0;
    bool _isEnabled = false;
};

}  // namespace engine
