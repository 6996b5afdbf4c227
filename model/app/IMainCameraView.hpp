#pragma once

namespace engine {
class Camera;
}  // namespace engine

// The main camera as the App MainCamera holds it: what level framing needs of the camera's view.
class IMainCameraView {
public:
    virtual ~IMainCameraView() = default;
    // The camera on the view's object; nullptr when there is none.
    virtual engine::Camera* Cam() const = 0;
};
