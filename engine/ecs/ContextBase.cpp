/*
 * Creates and recycles entities and carries their component changes to the groups concerned. An
 * entity keeps its slot for good, and that slot is also its row in the component columns; once
 * destroyed and released it waits in a list for reuse. Groups are made on first request, filled
 * from the live entities and listed under each component index they depend on. Additions and
 * removals then re-evaluate the groups of that index, while replacements are passed on to them
 * directly.
 */
#include "engine/ecs/ContextBase.hpp"

#include <algorithm>
#include <utility>

#include "engine/ecs/EcsException.hpp"

namespace engine {

ContextBase::ContextBase(int totalComponents, int startCreationIndex, ContextInfo contextInfo)
    : _totalComponents(totalComponents),
      _startCreationIndex(startCreationIndex),
      _creationIndex(startCreationIndex),
      _contextInfo(std::move(contextInfo)),
      _componentPools(static_cast<std::size_t>(totalComponents)),
      _columns(totalComponents),
      _groupsForIndex(static_cast<std::size_t>(totalComponents)),
      _singleIndexGroups(static_cast<std::size_t>(totalComponents), nullptr) {}

ContextBase::~ContextBase() {
    // Indices observe groups; drop them first so nothing is told of a half-torn-down context.
    _entityIndices.clear();
}

int ContextBase::retainedEntitiesCount() const {
    // What remains are entities already destroyed but still held by someone: of 10 ever made, with
    // 6 live and 3 reusable, 1 is retained.
    return static_cast<int>(_allEntities.size() - _entities.size() - _reusable.size());
}

bool ContextBase::HasEntity(const Entity& entity) const {
    auto slot = static_cast<std::size_t>(entity.slot());
    // Slots are numbered per context, so the address comparison rejects another context's entity
    // with the same slot, and the last test rejects one already destroyed.
    return slot < _allEntities.size() && _allEntities[slot].get() == &entity && _entities.Contains(entity);
}

Entity& ContextBase::CreateEntityBase() {
    Entity* entity = nullptr;
    if (!_reusable.empty()) {
        // The entity freed last is reused first. It keeps its slot and column row but takes a
        // fresh creation index.
        entity = _reusable.back();
        _reusable.pop_back();
        entity->Reactivate(_creationIndex++);
    } else {
        int slot = static_cast<int>(_allEntities.size());
        // The row must exist before the entity is given the columns; slot 0 needs one row, hence
        // the + 1.
        _columns.EnsureRows(static_cast<std::size_t>(slot) + 1);
        _allEntities.push_back(MakeEntity());
        entity = _allEntities.back().get();
        entity->Initialize(slot, _creationIndex++, _totalComponents, _columns.columns(), &_componentPools,
                           &_contextInfo, this);
    }
    // This is the context's own hold on the entity, given up in OnDestroyEntity.
    entity->Retain(this);
    _entities.Insert(*entity);
    return *entity;
}

void ContextBase::OnDestroyEntity(Entity& entity) {
    _entities.Erase(entity);
    entity.InternalDestroy();
    // Released last, since this can lead to OnEntityReleased, which takes the entity for reuse
    // only when it is no longer enabled.
    entity.Release(this);
}

void ContextBase::OnEntityReleased(Entity& entity) {
    if (!entity.isEnabled()) {
        _reusable.push_back(&entity);
    }
}

void ContextBase::DestroyAllEntities() {
    // Works on a copy, because destroying an entity erases it from the live list.
    std::vector<Entity*> entities = _entities.entities();
    for (Entity* e : entities) {
        e->Destroy();
    }
}

// Groups, entity indices and entities waiting for reuse are kept; the creation index restarts only
// after the live entities are destroyed.
void ContextBase::Reset() {
    DestroyAllEntities();
    ResetCreationIndex();
}

GroupBase& ContextBase::GetGroupBase(const Matcher& matcher) {
    int single = matcher.SingleIndex();
    // A matcher on one index is found without hashing. An index out of range skips the table and
    // goes on to the check below, which throws.
    if (single >= 0 && single < _totalComponents &&
        _singleIndexGroups[static_cast<std::size_t>(single)] != nullptr) {
        return *_singleIndexGroups[static_cast<std::size_t>(single)];
    }
    auto found = _groups.find(matcher);
    if (found != _groups.end()) {
        return *found->second;
    }
    // Checked before anything is registered: a group that failed half-way would stay reachable from
    // the indices it did register and be told of changes after it was freed.
    for (int index : matcher.indices()) {
        if (index < 0 || index >= _totalComponents) {
            throw EcsException("Matcher " + matcher.ToString() + " uses index " + std::to_string(index) +
                                   " outside context " + _contextInfo.name + "!",
                               "Build matchers from the context's own component indices.");
        }
    }
    // The group gets a copy that can name its components, while the map is keyed by the caller's
    // matcher.
    Matcher named = matcher;
    if (named.componentNames() == nullptr) {
        named.componentNames(&_contextInfo.componentNames);
    }
    auto group = MakeGroup(named);
    GroupBase& ref = *group;
    for (Entity* e : _entities.entities()) {
        // Entities that already match join without notification, as nobody can be observing the
        // new group yet.
        ref.HandleEntitySilently(*e);
    }
    for (int index : matcher.indices()) {
        _groupsForIndex[static_cast<std::size_t>(index)].push_back(&ref);
    }
    if (single >= 0) {
        _singleIndexGroups[static_cast<std::size_t>(single)] = &ref;
    }
    // The map owns the group through a pointer, so the addresses registered above stay valid when
    // the map rehashes.
    _groups.emplace(matcher, std::move(group));
    return ref;
}

void ContextBase::HandleMembership(Entity& entity, int index, IComponent* component) {
    // Every group first settles its membership, so an observer never sees a stale group.
    const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
    // The list serves as a stack, because an observer may change a component and re-enter this
    // method. If the outer call holds entries 0 and 1, the nested one starts at 2, handles its own
    // entries and cuts the list back to 2, and the outer call goes on undisturbed.
    std::size_t start = _pendingChanges.size();
    for (GroupBase* group : groups) {
        GroupChange change = group->HandleEntitySilently(entity);
        if (change != GroupChange::None) {
            _pendingChanges.push_back({group, change});
        }
    }
    std::size_t end = _pendingChanges.size();
    for (std::size_t i = start; i < end; ++i) {
        // Copied out, because a nested call may grow the vector and move its elements while Notify
        // runs.
        PendingChange pending = _pendingChanges[i];
        pending.group->Notify(entity, pending.change, index, component);
    }
    _pendingChanges.resize(start);
}

void ContextBase::OnComponentAdded(Entity& entity, int index, IComponent* component) {
    // Additions and removals share one path, since each group works out for itself whether the
    // entity now joins or leaves.
    HandleMembership(entity, index, component);
}

void ContextBase::OnComponentRemoved(Entity& entity, int index, IComponent* component) {
    HandleMembership(entity, index, component);
}

void ContextBase::OnComponentReplaced(Entity& entity, int index, IComponent* previous,
                                      IComponent* replacement) {
    auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
    // Looping by index and reading the size each time stays valid if groups are appended to this
    // list during an update, where iterators could dangle.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i]->UpdateEntity(entity, index, previous, replacement);
    }
}

void ContextBase::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    for (const auto& existing : _entityIndices) {
        // Names must be unique, as GetEntityIndex finds an index by name alone. A rejected index
        // is freed along with the parameter.
        if (existing->name() == index->name()) {
            throw EcsException(
                "Cannot add EntityIndex '" + index->name() + "' to context '" + _contextInfo.name + "'!",
                "An EntityIndex with this name has already been added.");
        }
    }
    _entityIndices.push_back(std::move(index));
}

IEntityIndex* ContextBase::GetEntityIndex(const std::string& name) const {
    for (const auto& index : _entityIndices) {
        if (index->name() == name) {
            // The pointer is borrowed; the context keeps ownership.
            return index.get();
        }
    }
    throw EcsException("Cannot get EntityIndex '" + name + "' from context '" + _contextInfo.name + "'!",
                       "No EntityIndex with this name has been added.");
}

}  // namespace engine
