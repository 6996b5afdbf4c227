#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ecs/Entity.hpp"
#include "engine/ecs/EntityView.hpp"
#include "engine/ecs/Group.hpp"
#include "engine/ecs/GroupEvent.hpp"
#include "engine/ecs/IGroupObserver.hpp"

namespace engine {

// Gathers the entities that entered or left some groups since it was last cleared, in the order they
// first arrived and each once. Collected entities are retained until cleared.
class CollectorBase : public IGroupObserver {
public:
    CollectorBase(std::vector<GroupBase*> groups, std::vector<GroupEvent> events);
    ~CollectorBase() override;
    CollectorBase(const CollectorBase&) = delete;
    CollectorBase& operator=(const CollectorBase&) = delete;

    void Activate();
    void Deactivate();
    void ClearCollectedEntities();
    int count() const { return static_cast<int>(_collected.size()); }
    const std::vector<Entity*>& rawCollectedEntities() const { return _collected; }

    void OnEntityAdded(GroupBase& group, Entity& entity, int index, IComponent* component) override;
    void OnEntityRemoved(GroupBase& group, Entity& entity, int index, IComponent* component) override;

private:
    void Collect(Entity& entity);
    bool Wants(const GroupBase& group, GroupEvent happened) const;

    std::vector<GroupBase*> _groups;
    std::vector<GroupEvent> _events;
    std::vector<Entity*> _collected;
    std::vector<uint8_t> _collectedBySlot;
    bool _active = false;
};

template <class TEntity>
class Collector : public CollectorBase {
public:
    using CollectorBase::CollectorBase;
    EntityView<TEntity> collectedEntities() const { return EntityView<TEntity>(rawCollectedEntities()); }
};

}  // namespace engine
