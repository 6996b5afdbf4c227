#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Lifetime.hpp"

namespace engine {

class GameObject;
class World;

// A loaded scene: a build index, a name and the root objects it owns, in sibling order. Made by the scene
// manager; a handle to a scene that may be unloaded should be an ObjectRef<Scene>.
class Scene {
    class Key {
        friend class SceneManager;
        Key() = default;
    };

public:
    Scene(World& world, int buildIndex, std::string name, Key);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& world() const { return _world; }
    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }

    std::size_t rootCount() const { return _roots.size(); }
    GameObject& root(std::size_t index) const { return *_roots.at(index); }
    std::vector<GameObject*> GetRootGameObjects() const;
    GameObject& CreateRoot(std::string name);

    std::weak_ptr<const void> AliveToken() const { return _lifetime.Token(); }

private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;

    World& _world;
    int _buildIndex;
    std::string _name;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
    Lifetime _lifetime;
};

}  // namespace engine
