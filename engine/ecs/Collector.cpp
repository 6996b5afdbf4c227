/*
 * Records which entities the observed groups report as added or removed, holding each one until
 * the next clear. A group's callback goes through Wants, which checks it against the paired group
 * and event lists, and then through Collect, which drops repeats by a flag per entity slot.
 * Observation starts in the constructor and ends in Deactivate or the destructor, both of which
 * still call into the groups, so the groups must outlive an active collector.
 */
#include "engine/ecs/Collector.hpp"

#include <algorithm>

#include "engine/ecs/EcsException.hpp"

namespace engine {

CollectorBase::CollectorBase(std::vector<GroupBase*> groups, std::vector<GroupEvent> events)
    : _groups(std::move(groups)), _events(std::move(events)) {
    // Entry i of one list belongs to entry i of the other. The check comes before Activate, so a
    // constructor that throws leaves no observer registered.
    if (_groups.size() != _events.size()) {
        throw EcsException("Unbalanced count with groups (" + std::to_string(_groups.size()) +
                               ") and group events (" + std::to_string(_events.size()) + ").",
                           "Group and group events count must be equal.");
    }
    Activate();
}

CollectorBase::~CollectorBase() {
    Deactivate();
}

void CollectorBase::Activate() {
    if (_active) {
        return;
    }
    _active = true;
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        // A group named twice is observed once; Wants() reads every event named for it.
        if (std::find(_groups.begin(), _groups.begin() + static_cast<std::ptrdiff_t>(i), _groups[i]) ==
            _groups.begin() + static_cast<std::ptrdiff_t>(i)) {
            _groups[i]->AddObserver(this);
        }
    }
}

void CollectorBase::Deactivate() {
    if (!_active) {
        return;
    }
    _active = false;
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        _groups[i]->RemoveObserver(this);
    }
    // Deactivating also discards what was gathered, so read the collected entities first if they
    // are still needed.
    ClearCollectedEntities();
}

bool CollectorBase::Wants(const GroupBase& group, GroupEvent happened) const {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        // One matching pair is enough: a group listed once with Added and once with Removed is
        // wanted for both.
        if (_groups[i] == &group && (_events[i] == happened || _events[i] == GroupEvent::AddedOrRemoved)) {
            return true;
        }
    }
    return false;
}

void CollectorBase::Collect(Entity& entity) {
    auto slot = static_cast<std::size_t>(entity.slot());
    if (slot >= _collectedBySlot.size()) {
        // Grows to at least double, so rising slot numbers do not resize each time: from size 8,
        // slot 8 gives 16 flags and slot 40 gives 41.
        _collectedBySlot.resize(std::max(slot + 1, _collectedBySlot.size() * 2), 0);
    }
    if (_collectedBySlot[slot] != 0) {
        return;
    }
    _collectedBySlot[slot] = 1;
    _collected.push_back(&entity);
    // Paired with the Release in ClearCollectedEntities under the same owner; the flag above
    // ensures one Retain per listed entity.
    entity.Retain(this);
}

void CollectorBase::OnEntityAdded(GroupBase& group, Entity& entity, int, IComponent*) {
    if (Wants(group, GroupEvent::Added)) {
        Collect(entity);
    }
}

void CollectorBase::OnEntityRemoved(GroupBase& group, Entity& entity, int, IComponent*) {
    if (Wants(group, GroupEvent::Removed)) {
        Collect(entity);
    }
}

void CollectorBase::ClearCollectedEntities() {
    // Releasing can hand an entity back to its context's pool, which never calls back into us.
    for (Entity* entity : _collected) {
        // The slot is read and its flag reset while the entity is still held.
        _collectedBySlot[static_cast<std::size_t>(entity->slot())] = 0;
        entity->Release(this);
    }
    _collected.clear();
}

}  // namespace engine
