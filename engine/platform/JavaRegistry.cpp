/*
 * Keeps class definitions in one map, with every access under `_mutex`. Lookups take a string_view
 * without building a string. Find hands out shared ownership, so a class found earlier stays
 * usable after Unregister or a replacement.
 */
#include "engine/platform/JavaRegistry.hpp"

namespace engine {

JavaRegistry& JavaRegistry::Global() {
    static JavaRegistry registry;
    return registry;
}

void JavaRegistry::Register(std::shared_ptr<const JavaClassDefinition> definition) {
    // An empty pointer has no name to file it under.
    if (!definition) {
        return;
    }
    std::lock_guard lock(_mutex);
    _classes.insert_or_assign(definition->name(), std::move(definition));
}

void JavaRegistry::Unregister(std::string_view name) {
    std::lock_guard lock(_mutex);
    auto it = _classes.find(name);
    if (it != _classes.end()) {
        _classes.erase(it);
    }
}

JavaObjectRef JavaRegistry::Find(std::string_view name) const {
    std::lock_guard lock(_mutex);
    auto it = _classes.find(name);
    return it == _classes.end() ? nullptr : it->second;
}

}  // namespace engine
