#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <memory>

#include "engine/ecs/ComponentColumns.hpp"
#include "engine/ecs/ContextInfo.hpp"
#include "engine/ecs/IComponent.hpp"
#include "engine/ecs/OwnerSet.hpp"

namespace engine {

class IEntityOwner;

using ComponentPool = std::vector<ComponentPtr>;

// An entity: a row of component slots by index, kept in its context's columns. Entities are owned by
// their context and never freed while it lives; a destroyed entity is handed out again only when no
// owner retains it any more.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Called by the context when it makes or reuses the entity.
    void Initialize(int slot, int creationIndex, int totalComponents, ComponentColumns::Cell* const* columns,
                    std::vector<ComponentPool>* componentPools, const ContextInfo* contextInfo,
                    IEntityOwner* owner);
    void Reactivate(int creationIndex);

    int totalComponents() const { return _totalComponents; }
    int creationIndex() const { return _creationIndex; }
    bool isEnabled() const { return _isEnabled; }
    // Dense per-context number that stays with the entity object across reuse.
    int slot() const { return _slot; }
    const ContextInfo& contextInfo() const { return *_contextInfo; }

    void AddComponent(int index, ComponentPtr component);
    void RemoveComponent(int index);
    // Adds when absent; a replacement with nothing removes.
    void ReplaceComponent(int index, ComponentPtr component);
    // Called for every component read of the generated accessors, so it stays inline; the error is cold.
    IComponent* GetComponent(int index) const {
        const ComponentColumns::Cell cell = Cell(index);
        if (cell == 0) [[unlikely]] {
            ThrowMissing(index);
        }
        return ComponentColumns::Address(cell);
    }
    bool HasComponent(int index) const {
        const auto bit = static_cast<unsigned>(index);
        return ((_mask[bit >> 6U] >> (bit & 63U)) & 1U) != 0;
    }
    bool HasComponents(const std::vector<int>& indices) const;
    bool HasAnyComponent(const std::vector<int>& indices) const;
    int componentCount() const { return _componentCount; }
    std::vector<int> GetComponentIndices() const;
    void RemoveAllComponents();

    ComponentPool& GetComponentPool(int index) { return (*_componentPools)[static_cast<std::size_t>(index)]; }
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

    int retainCount() const { return _owners.count(); }
    bool IsRetainedBy(const void* owner) const;
    void Retain(const void* owner);
    void Release(const void* owner);

    std::string ToString() const;

private:
    const std::string& ComponentName(int index) const;
    void ReplaceInternal(int index, ComponentPtr replacement);
    [[noreturn, gnu::cold]] void ThrowNotEnabled(const char* action, int index) const;
    [[noreturn, gnu::cold]] void ThrowMissing(int index) const;
    ComponentColumns::Cell& Cell(int index) const {
        return _columns[static_cast<std::size_t>(index)][static_cast<std::size_t>(_slot)];
    }
    void Mark(int index, bool present);

    ComponentColumns::Cell* const* _columns = nullptr;
    // One bit per component index: membership tests and walks over an entity's components stay
    // within the entity instead of visiting every column.
    std::unique_ptr<std::uint64_t[]> _mask;
    std::vector<ComponentPool>* _componentPools = nullptr;
    const ContextInfo* _contextInfo = nullptr;
    IEntityOwner* _owner = nullptr;
    OwnerSet _owners;
    int _totalComponents = 0;
    int _slot = -1;
    int _creationIndex = 0;
    int _componentCount = 0;
    bool _isEnabled = false;
};

}  // namespace engine
