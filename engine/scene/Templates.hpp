#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class World;

// Builds the contents of a template's root object (children, behaviours, placement).
using TemplateBuilder = std::function<void(GameObject& root)>;

// Object templates registered under asset names: instantiating one makes a root object named after the
// template, lets the builder fill it, and then wakes the whole tree (Awake, OnEnable) as one.
class Templates {
public:
    explicit Templates(World& world) : _world(world) {}

    // A second registration under the same name replaces the first.
    void Register(std::string name, TemplateBuilder builder);
    bool Has(std::string_view name) const;
    // The new object under parent (at the root of the active scene for nullptr), keeping the template's
    // local placement. An unknown name is a missing asset: nothing is built and the answer is nullptr.
    GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    GameObject* Instantiate(std::string_view name, Scene& scene);
    std::vector<std::string> names() const;

private:
    GameObject* Build(std::string_view name, GameObject* parent, Scene* scene);

    World& _world;
    std::map<std::string, TemplateBuilder, std::less<>> _builders;
};

}  // namespace engine
