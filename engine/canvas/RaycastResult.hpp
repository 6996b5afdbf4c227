#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// A graphic under the pointer.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 screenPosition{0.0f};
};

}  // namespace engine
