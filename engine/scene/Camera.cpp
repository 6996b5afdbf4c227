/*
 * Converts points between world, viewport and screen space for an orthographic view, and builds
 * the view and projection matrices. World and viewport points meet in camera space, viewport and
 * screen points in the pixel rect, and the world-to-screen conversions chain the two. Results are
 * worked out on each call from the transform, the screen and the camera's settings, so a change to
 * any of them shows in the next call.
 */
#include "engine/scene/Camera.hpp"

#include <cmath>

#include <spdlog/fmt/fmt.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Logger.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

float Camera::aspect() const {
    // Zero, which ResetAspect stores, means no override.
    if (_aspectOverride > 0.0f) {
        return _aspectOverride;
    }
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::aspect(float value) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(value > 0.0f)) {
        Logger::Get("Camera").Warn(fmt::format("aspect {} is not positive, keeping {}", value, aspect()));
        return;
    }
    _aspectOverride = value;
}

// A rect of (0.5, 0, 0.5, 1) on an 800 by 600 screen gives (400, 0, 400, 600).
Rect Camera::pixelRect() const {
    const Screen& screen = world().screen();
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    return {_rect.x * width, _rect.y * height, _rect.width * width, _rect.height * height};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& placement = transform();
    // The object's scale is left out, so scaling it does not change the view.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), placement.position()) * glm::mat4_cast(placement.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * aspect();
    const float depthRange = _far - _near;
    glm::mat4 projection(1.0f);
    projection[0][0] = 1.0f / halfWidth;
    projection[1][1] = 1.0f / halfHeight;
    // Depth maps linearly, near to 0 and far to 1. Equal planes would divide by zero, so z then
    // passes through unchanged.
    projection[2][2] = depthRange != 0.0f ? 1.0f / depthRange : 1.0f;
    projection[3][2] = depthRange != 0.0f ? -_near / depthRange : 0.0f;
    return projection;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * aspect();
    // With size 5 and aspect 2 the half width is 10, so a local x of 5 lands at 0.75. The distance
    // z is not normalized.
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * aspect();
    const glm::vec3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                          viewport.z);
    const Transform& placement = transform();
    // Rotating and then translating undoes worldToCameraMatrix without building a matrix.
    return placement.position() + placement.rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect pixels = pixelRect();
    // An empty rect divides by 1 instead of 0, which keeps the result finite.
    const float width = pixels.width != 0.0f ? pixels.width : 1.0f;
    const float height = pixels.height != 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

}  // namespace engine
