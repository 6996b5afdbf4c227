/*
 * Owns a scene's root objects, lends them out as raw pointers and leaves their creation to the
 * world.
 */
#include "engine/scene/Scene.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

Scene::Scene(World& world, int buildIndex, std::string name, Key)
    : _world(world), _buildIndex(buildIndex), _name(std::move(name)) {}

Scene::~Scene() {
    // Comes first so that the roots' destructors run with the scene's lifetime already over.
    _lifetime.End();
    _roots.clear();
}

// A snapshot: roots added or removed later don't change it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

GameObject& Scene::CreateRoot(std::string name) {
    return _world.CreateObject(std::move(name), *this);
}

}  // namespace engine
