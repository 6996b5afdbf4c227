#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Camera.hpp"
#include "ui/safearea/AbstractSafeArea.hpp"

// Fits the game camera to the safe area: the view grows until the reference aspect fits inside it and
// its centre moves onto the safe area's centre.
class SafeAreaCamera : public AbstractSafeArea {
public:
    using AbstractSafeArea::AbstractSafeArea;

    void OnAnySafeArea(AppEntity* entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;

    float _targetAspectRatio = 0.5625f;

protected:
    void Start() override;

private:
    engine::Camera* _camera = nullptr;
    float _orthoSize = 0.0f;
    glm::vec3 _position{0.0f};
};
