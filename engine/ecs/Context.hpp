/*
 * Puts a typed face on the untyped context: the protected overrides create entities and groups of
 * the concrete type, and the public methods cast what the base hands back to that type. Collectors
 * are built from groups that the base looks up or creates for each trigger's matcher.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ecs/Collector.hpp"
#include "engine/ecs/ContextBase.hpp"
#include "engine/ecs/EntityView.hpp"
#include "engine/ecs/Group.hpp"
#include "engine/ecs/GroupEvent.hpp"

namespace engine {

// A matcher paired with the membership change that should trigger on it.
struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent = GroupEvent::Added;
};

// A context of entities of one type.
template <class TEntity>
class Context : public ContextBase {
public:
    using EntityFactory = std::function<std::unique_ptr<TEntity>()>;

    Context(int totalComponents, int startCreationIndex, ContextInfo contextInfo, EntityFactory entityFactory)
        : ContextBase(totalComponents, startCreationIndex, std::move(contextInfo)),
          _entityFactory(std::move(entityFactory)) {}

    // The downcast holds because the base obtains its entities through MakeEntity, whose factory
    // returns TEntity.
    TEntity* CreateEntity() { return static_cast<TEntity*>(&CreateEntityBase()); }
    EntityView<TEntity> GetEntities() const { return EntityView<TEntity>(rawEntities()); }
    Group<TEntity>& GetGroup(const Matcher& matcher) {
        // Likewise valid because MakeGroup builds each group as a Group<TEntity>.
        return static_cast<Group<TEntity>&>(GetGroupBase(matcher));
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(const Matcher& matcher,
                                                        GroupEvent groupEvent = GroupEvent::Added) {
        return CreateCollector({TriggerOnEvent{matcher, groupEvent}});
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(std::initializer_list<TriggerOnEvent> triggers) {
        std::vector<GroupBase*> groups;
        std::vector<GroupEvent> events;
        for (const auto& trigger : triggers) {
            // Equal matchers resolve to the same group, so its pointer can appear twice here with
            // different events. Group and event are pushed together, which keeps the two lists the
            // same length, as the collector demands.
            groups.push_back(&GetGroupBase(trigger.matcher));
            events.push_back(trigger.groupEvent);
        }
        // The collector observes from this point on and holds plain pointers to groups the context
        // owns, so it must be destroyed or deactivated before the context goes.
        return std::make_unique<Collector<TEntity>>(std::move(groups), std::move(events));
    }

protected:
    std::unique_ptr<Entity> MakeEntity() override { return _entityFactory(); }
    std::unique_ptr<GroupBase> MakeGroup(const Matcher& matcher) override {
        return std::make_unique<Group<TEntity>>(matcher);
    }

private:
    EntityFactory _entityFactory;
};

}  // namespace engine
