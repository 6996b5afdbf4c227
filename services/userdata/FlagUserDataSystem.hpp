#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/ecs/GroupEvent.hpp"
#include "engine/ecs/Matcher.hpp"
#include "services/userdata/PreferenceValues.hpp"
#include "services/userdata/UserDataSystem.hpp"

// A unique flag of a context stored as 1 or 0; it reads true only when the stored value is 1.
// Triggered when the flag is set or cleared, whatever the entity.
template <class TContext>
class FlagUserDataSystem
    : public UserDataSystem<std::remove_pointer_t<decltype(std::declval<TContext&>().CreateEntity())>> {
public:
    using Entity = std::remove_pointer_t<decltype(std::declval<TContext&>().CreateEntity())>;
    using Getter = bool (TContext::*)() const;
    using Setter = void (TContext::*)(bool);

protected:
    // `flag` is both the trigger's matcher and the flag; get and set are the context's accessors.
    FlagUserDataSystem(TContext& context, const engine::Matcher& flag, std::string_view key,
                       bool defaultValue, Getter get, Setter set)
        : UserDataSystem<Entity>(context.CreateCollector(flag, engine::GroupEvent::AddedOrRemoved)),
          _context(context),
          _key(key),
          _defaultValue(defaultValue),
          _get(get),
          _set(set) {}

    void Load() override {
        (_context.*
         _set)(PreferenceValues::ReadBool(this->Store(), _key, BoolReadRule::TrueOnlyWhenOne, _defaultValue));
    }
    void Save() override { PreferenceValues::WriteBool(this->Store(), _key, (_context.*_get)()); }

    TContext& _context;
    std::string _key;

private:
    bool _defaultValue;
    Getter _get;
    Setter _set;
};
