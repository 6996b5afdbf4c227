#include "engine/ecs/Group.hpp"

#include <algorithm>
#include <utility>

#include "engine/ecs/EcsException.hpp"
#include "engine/ecs/Entity.hpp"
#include "engine/ecs/IGroupObserver.hpp"

namespace engine {

GroupBase::GroupBase(Matcher matcher) : _matcher(std::move(matcher)) {}

GroupBase::~GroupBase() = default;

bool GroupBase::ContainsEntity(const Entity& entity) const {
    auto slot = static_cast<std::size_t>(entity.slot());
    return slot < _positionBySlot.size() && _positionBySlot[slot] >= 0;
}

Entity* GroupBase::GetSingleEntityBase() const {
    if (_entities.size() == 1) {
        return _entities.front();
    }
    if (_entities.empty()) {
        return nullptr;
    }
    throw EcsException("Cannot get the single entity from " + ToString() + "! Group contains " +
                           std::to_string(_entities.size()) + " entities.",
                       "Make sure a group will always have at most one entity when using GetSingleEntity().");
}

void GroupBase::AddObserver(IGroupObserver* observer) { _observers.push_back(observer); }

void GroupBase::RemoveObserver(IGroupObserver* observer) {
    auto it = std::find(_observers.begin(), _observers.end(), observer);
    if (it != _observers.end()) {
        _observers.erase(it);
    }
}

void GroupBase::Insert(Entity& entity) {
    auto slot = static_cast<std::size_t>(entity.slot());
    if (slot >= _positionBySlot.size()) {
        _positionBySlot.resize(std::max(slot + 1, _positionBySlot.size() * 2), -1);
    }
    _positionBySlot[slot] = static_cast<int32_t>(_entities.size());
    _entities.push_back(&entity);
    entity.Retain(this);
}

void GroupBase::Erase(Entity& entity) {
    auto slot = static_cast<std::size_t>(entity.slot());
    auto position = static_cast<std::size_t>(_positionBySlot[slot]);
    Entity* last = _entities.back();
    _entities[position] = last;
    _positionBySlot[static_cast<std::size_t>(last->slot())] = static_cast<int32_t>(position);
    _entities.pop_back();
    _positionBySlot[slot] = -1;
}

GroupChange GroupBase::HandleEntitySilently(Entity& entity) {
    bool contains = ContainsEntity(entity);
    if (_matcher.Matches(entity)) {
        if (!contains) {
            Insert(entity);
            return GroupChange::Added;
        }
    } else if (contains) {
        Erase(entity);
        return GroupChange::Removed;
    }
    return GroupChange::None;
}

void GroupBase::Notify(Entity& entity, GroupChange change, int index, IComponent* component) {
    // Observers may unsubscribe while being told; walk by position.
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        if (change == GroupChange::Added) {
            _observers[i]->OnEntityAdded(*this, entity, index, component);
        } else if (change == GroupChange::Removed) {
            _observers[i]->OnEntityRemoved(*this, entity, index, component);
        }
    }
    // Released only after the observers had their chance to retain it.
    if (change == GroupChange::Removed) {
        entity.Release(this);
    }
}

void GroupBase::UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* replacement) {
    if (!ContainsEntity(entity)) {
        return;
    }
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        _observers[i]->OnEntityRemoved(*this, entity, index, previous);
    }
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        _observers[i]->OnEntityAdded(*this, entity, index, replacement);
    }
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        _observers[i]->OnEntityUpdated(*this, entity, index, previous, replacement);
    }
}

}  // namespace engine
