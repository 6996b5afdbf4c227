#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/ecs/GroupEvent.hpp"
#include "engine/ecs/Matcher.hpp"
#include "services/userdata/UserDataSystem.hpp"

// A unique value component of a context stored as an integer or a string (TValue is one of them).
// Triggered when the component is added or replaced; entities that no longer hold it are skipped, so
// Save only runs while the component exists. Each system loads its own way: the default and
// whether the component is set or replaced differ.
template <class TContext, class TValue>
class ValueUserDataSystem
    : public UserDataSystem<std::remove_pointer_t<decltype(std::declval<TContext&>().CreateEntity())>> {
    static_assert(std::is_same_v<TValue, std::int32_t> || std::is_same_v<TValue, std::string>,
                  "the store holds integers and strings");

public:
    using Entity = std::remove_pointer_t<decltype(std::declval<TContext&>().CreateEntity())>;

protected:
    // `component` matches the component whose lookup index is `componentIndex`.
    ValueUserDataSystem(TContext& context, const engine::Matcher& component, int componentIndex,
                        std::string_view key)
        : UserDataSystem<Entity>(context.CreateCollector(component, engine::GroupEvent::Added)),
          _context(context),
          _key(key),
          _componentIndex(componentIndex) {}

    // The component's current value; called only while it exists.
    virtual TValue value() const = 0;

    TValue Stored(const TValue& defaultValue) const {
        if constexpr (std::is_same_v<TValue, std::string>) {
            return this->Store().GetString(_key, defaultValue);
        } else {
            return this->Store().GetInt(_key, defaultValue);
        }
    }

    bool Filter(Entity* entity) override { return entity->HasComponent(_componentIndex); }

    void Save() override {
        if constexpr (std::is_same_v<TValue, std::string>) {
            this->Store().SetString(_key, value());
        } else {
            this->Store().SetInt(_key, value());
        }
    }

    TContext& _context;
    std::string _key;

private:
    int _componentIndex;
};
