/*
 * Defines three components, an entity with setters for them and a context that creates such
 * entities, for use by the tests of the entity system. The Index values tie the parts together:
 * they select a component's slot and pool in the entity and match the order of the names and types
 * given to the context.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/ecs/Context.hpp"
#include "engine/ecs/Entity.hpp"

// A three-component context small enough to reason about in tests.
namespace ecs_test {

struct PositionComponent : engine::IComponent {
    int x = 0;
};
struct NameComponent : engine::IComponent {
    std::string value;
};
struct FlagComponent : engine::IComponent {};

// Keep the order in step with the two lists in TestContext. Total is the number of components, so
// it has to stay last.
enum Index { Position = 0, Name = 1, Flag = 2, Total = 3 };

class TestEntity : public engine::Entity {
public:
    void SetPosition(int x, bool replace = false) {
        auto component = CreateComponent<PositionComponent>(Position);
        static_cast<PositionComponent*>(component.get())->x = x;
        replace ? ReplaceComponent(Position, std::move(component))
                : AddComponent(Position, std::move(component));
    }
    void SetName(const std::string& name, bool replace = false) {
        auto component = CreateComponent<NameComponent>(Name);
        static_cast<NameComponent*>(component.get())->value = name;
        replace ? ReplaceComponent(Name, std::move(component)) : AddComponent(Name, std::move(component));
    }
    void SetFlag(bool on) {
        // Setting the flag to the state it already has does nothing, so a component is neither
        // added twice nor removed when absent.
        if (on == HasComponent(Flag)) {
            return;
        }
        if (!on) {
            RemoveComponent(Flag);
            return;
        }
        auto& pool = GetComponentPool(Flag);
        if (!pool.empty()) {
            auto component = std::move(pool.back());
            pool.pop_back();
            AddComponent(Flag, std::move(component));
        } else {
            // The flag carries no data, so entities can share one static instance when the pool
            // has none to reuse.
            AddComponent(Flag, engine::SharedComponent(sharedFlag));
        }
    }
    // Call this while the entity has a Position.
    int position() const { return static_cast<PositionComponent*>(GetComponent(Position))->x; }

    static inline FlagComponent sharedFlag;
};

class TestContext : public engine::Context<TestEntity> {
public:
    TestContext()
        : engine::Context<TestEntity>(
              Total, 0,
              engine::ContextInfo{"Test",
                                  {"Position", "Name", "Flag"},
                                  {typeid(PositionComponent), typeid(NameComponent), typeid(FlagComponent)}},
              [] { return std::make_unique<TestEntity>(); }) {}
};

}  // namespace ecs_test
