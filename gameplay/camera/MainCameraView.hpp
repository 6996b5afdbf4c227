#pragma once

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "model/app/AppListeners.hpp"
#include "model/app/IMainCameraView.hpp"
#include "model/config/ConfigListeners.hpp"

namespace engine {
class Camera;
}  // namespace engine
class Contexts;

// The main camera's view: keeps the camera's clear colour on the current theme. The App MainCamera
// holds it, and level framing reaches the camera through it; whenever the bars over the board report
// other bands it frames the level on show again, so that bars laid out after the level, or laid out
// anew for a resized window, never cover the board. On its first frame it gives the camera the cache of
// the board's still layer and takes that layer out of the camera's own drawing.
class MainCameraView : public engine::Behaviour,
                       public IMainCameraView,
                       public IAnyThemeConfigListener,
                       public IAnyBarBandsListener {
public:
    explicit MainCameraView(Contexts& contexts) : _contexts(contexts) {}

    // Below every other renderer of the camera.
    static constexpr int StaticBoardSortingLayer = -1000;

    // The camera on this object; nullptr when there is none.
    engine::Camera* Cam() const override;

    void OnAnyThemeConfig(ConfigEntity* entity, IThemeConfig* theme) override;
    void OnAnyBarBands(AppEntity* entity, int32_t top, int32_t bottom) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Found on first use, which may come before the first frame.
    Contexts& _contexts;
    mutable engine::ObjectRef<engine::Camera> _cam;
    engine::EntityRef<ConfigEntity> _configListener;
    engine::EntityRef<AppEntity> _appListener;
};
