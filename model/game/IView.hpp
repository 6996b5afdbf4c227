#pragma once

#include <string>

namespace engine {
class GameObject;
}
class Contexts;
class GameEntity;

// A scene object that shows one Game entity.
class IView {
public:
    virtual ~IView() = default;
    virtual const std::string& name() const = 0;
    virtual void name(const std::string& value) = 0;
    virtual engine::GameObject& sceneObject() const = 0;
    virtual void Link(Contexts& contexts, GameEntity* entity) = 0;
};
