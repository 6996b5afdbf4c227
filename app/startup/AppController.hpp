#pragma once

#include <memory>
#include <thread>
#include <vector>

namespace engine {
class AudioSource;
}
class AppSystems;
class Contexts;
class IAppConfig;
class IGameConfig;
class ISceneConfig;
class IServiceConfig;
class IThemeConfig;
class ITimeProvider;
class IView;
class IViewConfig;
class IMainCameraView;

// The composition root of the run: stores the configurations, registers the scene objects that the
// systems reach through components, creates every application-wide service and builds the
// application system list.
class AppController {
public:
    AppController(Contexts& contexts, ISceneConfig* sceneConfig, IAppConfig* appConfig,
                  IGameConfig* gameConfig, IViewConfig* viewConfig,
                  const std::vector<IThemeConfig*>& themeConfigs, IServiceConfig* serviceConfig,
                  IMainCameraView* mainCamera, IView* appCanvas, engine::AudioSource* appAudioSource,
                  engine::AudioSource* gameAudioSource, std::thread::id mainThread, int appSeed, int viewSeed,
                  std::unique_ptr<ITimeProvider> timeProvider);
    ~AppController();
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    void Initialize();
    // One frame: the execute step of the list, then its cleanup step.
    void Execute();
    void Pause();
    void Resume();
    void TearDown();

private:
    Contexts& _contexts;
    std::unique_ptr<AppSystems> _appSystems;
};
