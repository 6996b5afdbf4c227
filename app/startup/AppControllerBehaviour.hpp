#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class AudioSource;
}
class AppController;
class RandomService;
class EntityView;
class IMainCameraView;
class ScriptableAppConfig;
class ScriptableGameConfig;
class ScriptableSceneConfig;
class ScriptableServiceConfig;
class ScriptableThemesConfig;
class ScriptableViewConfig;

// The application scene's controller: builds the application controller when created and drives
// its system list from the frame loop.
class AppControllerBehaviour : public engine::Behaviour {
public:
    ScriptableSceneConfig* SceneConfig = nullptr;
    ScriptableAppConfig* AppConfig = nullptr;
    ScriptableGameConfig* GameConfig = nullptr;
    ScriptableViewConfig* ViewConfig = nullptr;
    ScriptableThemesConfig* ThemesConfig = nullptr;
    ScriptableServiceConfig* ServiceConfig = nullptr;
    IMainCameraView* MainCamera = nullptr;
    EntityView* AppCanvas = nullptr;
    engine::AudioSource* AppAudioSource = nullptr;
    engine::AudioSource* GameAudioSource = nullptr;
    // The generator the start-up seeds are drawn from; the system's entropy when empty.
    std::function<std::unique_ptr<RandomService>()> SeedSource;

    AppControllerBehaviour();
    ~AppControllerBehaviour() override;
    AppController* appController() const { return _appController.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::unique_ptr<AppController> _appController;
};
