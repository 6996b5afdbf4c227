/*
 * Keeps a map from key to entity in step with one group and refuses a second entity under a taken
 * key. Construction activates the index: it registers as an observer and then adds the entities
 * already in the group, after which the group's added and removed callbacks maintain the map. Each
 * indexed entity is retained with the index itself as owner and released on leaving the map.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/ecs/EcsException.hpp"
#include "engine/ecs/Entity.hpp"
#include "engine/ecs/Group.hpp"
#include "engine/ecs/IEntityIndex.hpp"
#include "engine/ecs/IGroupObserver.hpp"

namespace engine {

namespace detail {
template <class TKey>
std::string KeyToString(const TKey& key) {
    // An enum prints as its number, so a key with underlying value 2 gives "2".
    if constexpr (std::is_enum_v<TKey>) {
        return std::to_string(static_cast<std::underlying_type_t<TKey>>(key));
    } else if constexpr (std::is_pointer_v<TKey>) {
        // Pointers print as addresses; this branch also takes const char* keys, whose text is not
        // shown.
        std::ostringstream text;
        text << static_cast<const void*>(key);
        return text.str();
    } else if constexpr (std::is_arithmetic_v<TKey>) {
        return std::to_string(key);
    } else {
        // Every other key type must convert explicitly to std::string, or the index does not
        // compile for it.
        return std::string(key);
    }
}
}  // namespace detail

// At most one entity per key, kept in step with a group. The key is read from the component that
// caused the change (the old one on removal), so a replacement moves the entity to its new key.
template <class TEntity, class TKey>
class PrimaryEntityIndex : public IEntityIndex, public IGroupObserver {
public:
    // getKey receives the changed component, or nullptr when the entity's current component is meant.
    using KeyFunction = std::function<TKey(TEntity& entity, IComponent* component)>;

    PrimaryEntityIndex(std::string name, Group<TEntity>& group, KeyFunction getKey)
        : _name(std::move(name)), _group(group), _getKey(std::move(getKey)) {
        Activate();
    }
    ~PrimaryEntityIndex() override { Deactivate(); }
    // The group and the retained entities know the index by its address, so it cannot be copied.
    PrimaryEntityIndex(const PrimaryEntityIndex&) = delete;
    PrimaryEntityIndex& operator=(const PrimaryEntityIndex&) = delete;

    const std::string& name() const override { return _name; }

    void Activate() override {
        if (_active) {
            return;
        }
        _active = true;
        _group.AddObserver(this);
        // Members that joined before the observer was registered cause no callback, so they are
        // added here from their current component.
        for (TEntity* entity : _group.GetEntities()) {
            Add(*entity, _getKey(*entity, nullptr));
        }
    }

    void Deactivate() override {
        if (!_active) {
            return;
        }
        _active = false;
        _group.RemoveObserver(this);
        for (auto& [key, entity] : _index) {
            entity->Release(this);
        }
        _index.clear();
    }

    TEntity* GetEntity(const TKey& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : it->second;
    }

    void OnEntityAdded(GroupBase&, Entity& entity, int, IComponent* component) override {
        auto& typed = static_cast<TEntity&>(entity);
        Add(typed, _getKey(typed, component));
    }

    void OnEntityRemoved(GroupBase&, Entity& entity, int, IComponent* component) override {
        auto& typed = static_cast<TEntity&>(entity);
        auto it = _index.find(_getKey(typed, component));
        // The pointer check keeps an entity that was never indexed under this key from evicting
        // the one that was.
        if (it != _index.end() && it->second == &typed) {
            _index.erase(it);
            typed.Release(this);
        }
    }

private:
    // The check comes before any change, so a duplicate key throws with the map and the owners
    // untouched.
    void Add(TEntity& entity, const TKey& key) {
        if (_index.count(key) != 0) {
            throw EcsException("Entity for key '" + detail::KeyToString(key) + "' already exists!",
                               "Only one entity for a primary key is allowed.");
        }
        _index.emplace(key, &entity);
        entity.Retain(this);
    }

    std::string _name;
    Group<TEntity>& _group;
    KeyFunction _getKey;
    std::unordered_map<TKey, TEntity*> _index;
    bool _active = false;
};

}  // namespace engine
