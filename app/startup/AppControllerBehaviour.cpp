/*
 * Connects the engine's lifecycle callbacks to the application controller. Awake draws the seeds
 * and builds the controller from the configurations and scene objects held in the component's
 * fields, so these must be set before it runs. Start, Update, pause and quit then pass on to that
 * controller and rely on it existing.
 */
#include "app/startup/AppControllerBehaviour.hpp"

#include <cstdint>
#include <thread>

#include "app/startup/AppController.hpp"
#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/random/RandomService.hpp"
#include "services/random/StartupSeeds.hpp"
#include "services/time/EngineTimeProvider.hpp"
#include "shell/config/AssetThemeConfig.hpp"
#include "shell/config/ScriptableAppConfig.hpp"
#include "shell/config/ScriptableGameConfig.hpp"
#include "shell/config/ScriptableSceneConfig.hpp"
#include "shell/config/ScriptableServiceConfig.hpp"
#include "shell/config/ScriptableThemesConfig.hpp"
#include "shell/config/ScriptableViewConfig.hpp"
#include "shell/views/EntityView.hpp"

AppControllerBehaviour::AppControllerBehaviour() = default;

AppControllerBehaviour::~AppControllerBehaviour() = default;

void AppControllerBehaviour::Awake() {
    world().time().targetFrameRate(AppConfig->TargetFrameRate());
    // A SeedSource that is set takes the place of the system's source, so a caller can decide the
    // seeds of a run.
    auto source = SeedSource ? SeedSource() : RandomService::FromSystemSource();
    StartupSeeds seeds = StartupSeeds::Draw(*source);
    world().random().InitState(static_cast<std::uint32_t>(seeds.engineSeed));
    Contexts& contexts = Contexts::sharedInstance();
    std::vector<IThemeConfig*> themes;
    for (const auto& theme : ThemesConfig->Themes()) {
        // Bare pointers: the themes stay owned by the list they come from.
        themes.push_back(theme.get());
    }
    _appController = std::make_unique<AppController>(
        contexts, SceneConfig, AppConfig, GameConfig, ViewConfig, themes, ServiceConfig, MainCamera,
        AppCanvas, AppAudioSource, GameAudioSource, std::this_thread::get_id(), seeds.appSeed, seeds.viewSeed,
        std::make_unique<EngineTimeProvider>(world().time()));
}

void AppControllerBehaviour::Start() {
    _appController->Initialize();
}

void AppControllerBehaviour::Update() {
    _appController->Execute();
}

void AppControllerBehaviour::OnApplicationPause(bool paused) {
    if (paused) {
        _appController->Pause();
        // One step right away, so that the systems run with the paused flag set without waiting
        // for the next Update; resuming leaves that to the next Update.
        _appController->Execute();
    } else {
        _appController->Resume();
    }
}

void AppControllerBehaviour::OnApplicationQuit() {
    _appController->TearDown();
}
