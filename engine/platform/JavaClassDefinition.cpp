/*
 * Stores a class's members as functions in maps keyed by name. The With methods return the
 * definition itself, so registrations can be chained, and the Find methods hand out pointers into
 * the maps for JavaObject to call.
 */
#include "engine/platform/JavaClassDefinition.hpp"

namespace engine {

namespace {

// The maps use std::less<>, so a string_view is looked up without building a std::string. The
// pointer stays valid while other names are added, as map nodes do not move.
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

JavaClassDefinition& JavaClassDefinition::WithConstructor(Constructor accepts) {
    _constructor = std::move(accepts);
    return *this;
}

JavaClassDefinition& JavaClassDefinition::WithMethod(std::string name, Function function) {
    // Registering a name again replaces the earlier function.
    _methods.insert_or_assign(std::move(name), std::move(function));
    return *this;
}

JavaClassDefinition& JavaClassDefinition::WithStaticMethod(std::string name, Function function) {
    _staticMethods.insert_or_assign(std::move(name), std::move(function));
    return *this;
}

JavaClassDefinition& JavaClassDefinition::WithStaticField(std::string name, Getter getter) {
    _staticFields.insert_or_assign(std::move(name), std::move(getter));
    return *this;
}

const JavaClassDefinition::Function* JavaClassDefinition::FindMethod(std::string_view name) const {
    return FindIn(_methods, name);
}

const JavaClassDefinition::Function* JavaClassDefinition::FindStaticMethod(std::string_view name) const {
    return FindIn(_staticMethods, name);
}

const JavaClassDefinition::Getter* JavaClassDefinition::FindStaticField(std::string_view name) const {
    return FindIn(_staticFields, name);
}

}  // namespace engine
