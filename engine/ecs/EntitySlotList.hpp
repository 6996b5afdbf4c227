#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ecs/Entity.hpp"

// A set of entities of one context kept as a dense list, with each entity's place found through its
// slot. Insertion and removal cost no search and, once the list has seen its largest size, no
// allocation; removal moves the last entity into the freed place, so the order is not kept.

namespace engine {

class EntitySlotList {
public:
    const std::vector<Entity*>& entities() const { return _entities; }
    std::size_t size() const { return _entities.size(); }

    bool Contains(const Entity& entity) const {
        auto slot = static_cast<std::size_t>(entity.slot());
        return slot < _positionBySlot.size() && _positionBySlot[slot] >= 0;
    }

    void Insert(Entity& entity) {
        auto slot = static_cast<std::size_t>(entity.slot());
        if (slot >= _positionBySlot.size()) {
            _positionBySlot.resize(std::max(slot + 1, _positionBySlot.size() * 2), -1);
        }
        _positionBySlot[slot] = static_cast<int32_t>(_entities.size());
        _entities.push_back(&entity);
    }

    void Erase(const Entity& entity) {
        auto slot = static_cast<std::size_t>(entity.slot());
        auto position = static_cast<std::size_t>(_positionBySlot[slot]);
        Entity* last = _entities.back();
        _entities[position] = last;
        _positionBySlot[static_cast<std::size_t>(last->slot())] = static_cast<int32_t>(position);
        _entities.pop_back();
        _positionBySlot[slot] = -1;
    }

private:
    std::vector<Entity*> _entities;
    std::vector<int32_t> _positionBySlot;
};

}  // namespace engine
