#include "engine/render/Renderer.hpp"

#include "engine/scene/Transform.hpp"

namespace engine {

glm::vec3 Renderer::sortingPoint() const {
    return transform().position();
}

}  // namespace engine
