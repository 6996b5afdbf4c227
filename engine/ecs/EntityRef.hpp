#pragma once

namespace engine {

// A weak handle to an entity: alive while the entity it was taken from has not been destroyed,
// also when the same entity object was reused since.
template <class TEntity>
class EntityRef {
public:
    EntityRef() = default;
    explicit EntityRef(TEntity* entity)
        : _entity(entity), _creationIndex(entity != nullptr ? entity->creationIndex() : -1) {}

    bool alive() const {
        return _entity != nullptr && _entity->isEnabled() && _entity->creationIndex() == _creationIndex;
    }
    // nullptr once the entity is gone.
    TEntity* get() const { return alive() ? _entity : nullptr; }
    explicit operator bool() const { return alive(); }

private:
    TEntity* _entity = nullptr;
    int _creationIndex = -1;
};

}  // namespace engine
