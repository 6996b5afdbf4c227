/*
 * Ties the camera on this object to two contexts through listener entities. Start hands the still
 * board layer to a cached renderer, then registers one entity for theme changes and one for bar
 * band changes. From then on the callbacks drive the view: a theme sets the background colour, new
 * bands frame the level again. OnDestroy destroys both entities, so neither keeps calling a view
 * that is gone.
 */
#include "gameplay/camera/MainCameraView.hpp"

#include "engine/log/Logger.hpp"
#include "engine/render/CachedLayerRenderer.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/camera/CameraFraming.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"

engine::Camera* MainCameraView::Cam() const {
    if (!_cam) {
        _cam = GetComponent<engine::Camera>();
    }
    return _cam.get();
}

void MainCameraView::Start() {
    if (Cam() == nullptr) {
        engine::Logger::Get("MainCameraView").Warn("No camera on " + gameObject().name());
    } else if (GetComponent<engine::CachedLayerRenderer>() == nullptr) {
        // What lies still on the board is drawn once into a picture, below everything else.
        auto& cache = gameObject().AddComponent<engine::CachedLayerRenderer>();
        cache.cachedLayer(BoardLook::StaticLayer);
        cache.sortingLayer(StaticBoardSortingLayer);
        // Clears the one bit of the still layer and keeps the rest of the mask; otherwise the
        // camera would draw those objects itself as well as their cached picture.
        Cam()->cullingMask(Cam()->cullingMask() & ~(1 << BoardLook::StaticLayer));
    }
    ConfigContext& config = _contexts.config();
    ConfigEntity* listener = config.CreateEntity();
    listener->AddAnyThemeConfigListener(this);
    _configListener = engine::EntityRef<ConfigEntity>(listener);
    // A theme set before this view started is applied here rather than at the next change. The
    // handler ignores its entity argument, so nullptr will do.
    if (config.hasThemeConfig()) {
        OnAnyThemeConfig(nullptr, config.themeConfig().value);
    }
    AppEntity* appListener = _contexts.app().CreateEntity();
    appListener->AddAnyBarBandsListener(this);
    _appListener = engine::EntityRef<AppEntity>(appListener);
}

void MainCameraView::OnAnyThemeConfig(ConfigEntity*, IThemeConfig* theme) {
    engine::Camera* camera = Cam();
    if (theme == nullptr || camera == nullptr) {
        return;
    }
    camera->backgroundColor(theme->CameraBackgroundColor());
}

void MainCameraView::OnAnyBarBands(AppEntity*, int32_t, int32_t) {
    // The framing reads the bands itself, with the safe area beside them.
    if (_contexts.game().hasLevelBounds()) {
        CameraFraming::SetCamera(_contexts, _contexts.game().levelBounds().Value);
    }
}

void MainCameraView::OnDestroy() {
    if (ConfigEntity* listener = _configListener.get()) {
        listener->Destroy();
    }
    _configListener = {};
    if (AppEntity* listener = _appListener.get()) {
        listener->Destroy();
    }
    _appListener = {};
}
