/*
 * Keeps builders in a map by name and turns them into object trees. Both Instantiate overloads
 * meet in Build, which creates the root in the given scene or under the given parent, runs the
 * builder on it and returns the root.
 */
#include "engine/scene/Templates.hpp"

#include <spdlog/fmt/fmt.h>

#include "engine/log/Logger.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

void Templates::Register(std::string name, TemplateBuilder builder) {
    if (!builder) {
        Logger::Get("Templates").Warn(fmt::format("ignoring an empty builder for '{}'", name));
        return;
    }
    _builders.insert_or_assign(std::move(name), std::move(builder));
}

bool Templates::Has(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
    return Build(name, parent, nullptr);
}

GameObject* Templates::Instantiate(std::string_view name, Scene& scene) {
    return Build(name, nullptr, &scene);
}

std::vector<std::string> Templates::names() const {
    std::vector<std::string> result;
    result.reserve(_builders.size());
    for (const auto& [name, builder] : _builders) {
        result.push_back(name);
    }
    return result;
}

GameObject* Templates::Build(std::string_view name, GameObject* parent, Scene* scene) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        return nullptr;
    }
    // A copy, because a builder may register templates and so invalidate the map entry.
    const TemplateBuilder builder = it->second;
    // Held by an ObjectRef rather than a raw pointer because the end of the build scope can run
    // Awake and OnEnable: if one of these destroys the root, get() answers nullptr after the
    // block. Inside an outer build the waking waits for the outermost scope.
    ObjectRef<GameObject> root;
    {
        World::BuildScope scope(_world);
        GameObject& made = scene != nullptr ? _world.CreateObject(std::string(name), *scene)
                                            : _world.CreateObject(std::string(name), parent);
        root = &made;
        builder(made);
    }
    return root.get();
}

}  // namespace engine
