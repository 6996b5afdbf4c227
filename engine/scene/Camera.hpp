#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Color.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// An orthographic camera placed by its object's transform; it looks along its +z (forward) with +y up.
// Screen points are pixels from the bottom-left of the screen with z the distance in front of the camera
// in world units; viewport points run from (0, 0) to (1, 1) over the camera's rect.
class Camera : public Behaviour {
public:
    bool orthographic() const { return true; }
    // Half the height of the view in world units.
    float orthographicSize() const { return _orthographicSize; }
    void orthographicSize(float value) { _orthographicSize = value; }
    // Width over height; follows the pixel rect unless set.
    float aspect() const;
    void aspect(float value);
    void ResetAspect() { _aspectOverride = 0.0f; }

    // The normalized part of the screen the camera draws to, (0, 0, 1, 1) by default.
    const Rect& rect() const { return _rect; }
    void rect(const Rect& value) { _rect = value; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    const Color& backgroundColor() const { return _backgroundColor; }
    void backgroundColor(const Color& value) { _backgroundColor = value; }
    float nearClipPlane() const { return _near; }
    void nearClipPlane(float value) { _near = value; }
    float farClipPlane() const { return _far; }
    void farClipPlane(float value) { _far = value; }
    // Cameras draw in ascending depth.
    float depth() const { return _depth; }
    void depth(float value) { _depth = value; }
    // Layers the camera draws, one bit per layer.
    int cullingMask() const { return _cullingMask; }
    void cullingMask(int value) { _cullingMask = value; }

    // World to camera space: x right, y up, z forward along the view.
    glm::mat4 worldToCameraMatrix() const;
    // Camera space to normalized device coordinates: x and y in [-1, 1], z in [0, 1] between the planes.
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

private:
    float _orthographicSize = 5.0f;
    float _aspectOverride = 0.0f;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float _near = 0.3f;
    float _far = 1000.0f;
    float _depth = 0.0f;
    int _cullingMask = -1;
};

}  // namespace engine
