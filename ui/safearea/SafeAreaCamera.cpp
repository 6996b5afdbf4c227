/*
 * Recomputes the camera's size and position from the values saved at start, so repeated inset
 * events do not add up.
 */
#include "ui/safearea/SafeAreaCamera.hpp"

#include "engine/scene/World.hpp"

void SafeAreaCamera::Start() {
    _camera = GetComponent<engine::Camera>();
    if (_camera != nullptr) {
        _orthoSize = _camera->orthographicSize();
        _position = transform().position();
    }
    // The base may call OnAnySafeArea at once, so the camera's values must be saved before this.
    AbstractSafeArea::Start();
}

void SafeAreaCamera::OnAnySafeArea(AppEntity*, int32_t top, int32_t bottom, int32_t left, int32_t right) {
    if (_camera == nullptr) {
        return;
    }
    const engine::Rect r = CalculateSafeAreaRect(top, bottom, left, right);
    const float aspect = r.width / r.height;
    // A 1080x2200 area is narrower than 0.5625, so 1080 / 0.5625 = 1920 counts as its height; on a
    // 2400-pixel screen the size then grows by 2400 / 1920 = 1.25.
    const float effectiveHeight = aspect > _targetAspectRatio ? r.height : r.width / _targetAspectRatio;
    const float height = static_cast<float>(world().screen().height());
    const float size = height / effectiveHeight * _orthoSize;
    _camera->orthographicSize(size);
    // The orthographic size is half the view height, so size / height is half a pixel in world
    // units, and half of top - bottom is the centre's shift.
    transform().position(_position + glm::vec3(0.0f, size / height * static_cast<float>(top - bottom), 0.0f));
}
