/*
 * Declares the shared state behind every typed context and the callbacks through which entities
 * report their changes to it. Entities, groups and entity indices are owned here through unique
 * pointers, while the other lists of them hold plain pointers into that storage. Derived classes
 * supply the concrete entity and group types through two factory methods and reach the rest
 * through protected accessors.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ecs/ComponentColumns.hpp"
#include "engine/ecs/ContextInfo.hpp"
#include "engine/ecs/Entity.hpp"
#include "engine/ecs/EntitySlotList.hpp"
#include "engine/ecs/Group.hpp"
#include "engine/ecs/IEntityIndex.hpp"
#include "engine/ecs/IEntityOwner.hpp"
#include "engine/ecs/Matcher.hpp"

namespace engine {

// The untyped half of a context: owns its entities, component pools, groups and entity indices and
// keeps them consistent as components change.
class ContextBase : public IEntityOwner {
public:
    ContextBase(int totalComponents, int startCreationIndex, ContextInfo contextInfo);
    ~ContextBase() override;
    // Entities are given the addresses of this object and its members, so a copy would leave them
    // pointing at the original.
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;

    int totalComponents() const { return _totalComponents; }
    const ContextInfo& contextInfo() const { return _contextInfo; }
    std::vector<ComponentPool>& componentPools() { return _componentPools; }
    int count() const { return static_cast<int>(_entities.size()); }
    int reusableEntitiesCount() const { return static_cast<int>(_reusable.size()); }
    int retainedEntitiesCount() const;
    bool HasEntity(const Entity& entity) const;

    void AddEntityIndex(std::unique_ptr<IEntityIndex> index);
    // Throws when no index of that name was added.
    IEntityIndex* GetEntityIndex(const std::string& name) const;

    void DestroyAllEntities();
    // Affects only entities created or reused afterwards; live ones keep their index, so numbers
    // can repeat unless these are destroyed first, as Reset does.
    void ResetCreationIndex() { _creationIndex = _startCreationIndex; }
    void Reset();

    const std::string& ToString() const { return _contextInfo.name; }

    // IEntityOwner
    void OnComponentAdded(Entity& entity, int index, IComponent* component) override;
    void OnComponentRemoved(Entity& entity, int index, IComponent* component) override;
    void OnComponentReplaced(Entity& entity, int index, IComponent* previous,
                             IComponent* replacement) override;
    void OnDestroyEntity(Entity& entity) override;
    void OnEntityReleased(Entity& entity) override;

protected:
    Entity& CreateEntityBase();
    GroupBase& GetGroupBase(const Matcher& matcher);
    // Refers to the live list itself, which changes as entities are created or destroyed; copy it
    // before a loop that does either.
    const std::vector<Entity*>& rawEntities() const { return _entities.entities(); }

    // Called when no entity waits for reuse; the base then assigns the slot and initializes the
    // result.
    virtual std::unique_ptr<Entity> MakeEntity() = 0;
    // Called once for each new matcher, after its indices were checked; the base fills and
    // registers the group.
    virtual std::unique_ptr<GroupBase> MakeGroup(const Matcher& matcher) = 0;

private:
    void HandleMembership(Entity& entity, int index, IComponent* component);

    // A membership change already applied to the group but not yet told to its observers.
    struct PendingChange {
        GroupBase* group;
        GroupChange change;
    };

    int _totalComponents;
    int _startCreationIndex;
    // Goes up for new and reused entities alike, so it tells apart successive uses of one slot.
    int _creationIndex;
    // Entities and groups are handed pointers into this, so it must stay in place as long as they
    // do.
    ContextInfo _contextInfo;
    // One pool per component index; every entity receives the vector's address.
    std::vector<ComponentPool> _componentPools;
    // Frees the components still held when the context goes; declared before the entities, which
    // therefore go first.
    ComponentColumns _columns;
    std::vector<std::unique_ptr<Entity>> _allEntities;  // by slot; never shrinks
    EntitySlotList _entities;
    // Destroyed entities that nobody holds any more, used from the back; _allEntities still owns
    // them.
    std::vector<Entity*> _reusable;
    std::unordered_map<Matcher, std::unique_ptr<GroupBase>, MatcherHash> _groups;
    // For each component index, the groups whose matcher names it, and so the ones to re-evaluate
    // when it changes.
    std::vector<std::vector<GroupBase*>> _groupsForIndex;
    // Shortcut to the group that matches on just this index; null until that group is first
    // requested.
    std::vector<GroupBase*> _singleIndexGroups;
    // Shared by nested HandleMembership calls, each of which removes only the entries it added.
    std::vector<PendingChange> _pendingChanges;
    std::vector<std::unique_ptr<IEntityIndex>> _entityIndices;
};

}  // namespace engine
