/*
 * Owns the engine services and carries the program from set-up to shutdown. The constructor
 * creates preferences, audio, world and frame and connects them through hooks; Boot then loads the
 * configurations, registers templates and scenes, and loads the first scene. After that Tick,
 * Pause and Quit go straight to the frame. The world and the platform are also published through
 * global pointers, which the destructor clears once the scenes are gone.
 */
#include "shell/startup/Application.hpp"

#include "engine/audio/AudioClips.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/prefs/SqlitePreferenceStore.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/camera/BackgroundView.hpp"
#include "gameplay/camera/MainCameraView.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/random/RandomService.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "shell/startup/AppControllerBehaviour.hpp"
#include "shell/startup/AppSceneRoot.hpp"
#include "shell/startup/GameControllerBehaviour.hpp"
#include "shell/startup/GameSceneRoot.hpp"
#include "shell/startup/SplashScreenView.hpp"
#include "shell/views/EntityView.hpp"

Application::Application(ApplicationOptions options, engine::IClock& clock, std::unique_ptr<engine::IPlatform> platform)
    : _options(std::move(options)), _platform(std::move(platform)) {
    // An empty data directory selects the in-memory store, so no database location is needed.
    if (_options.dataDir.empty()) {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    } else {
        engine::Preferences::Use(std::make_unique<engine::SqlitePreferenceStore>(_options.dataDir));
    }
    // A headless run gets the null backend behind the same device interface, so the sources and
    // updates below need no special case.
    _audio = engine::AudioDevice::Create(_options.headless ? engine::AudioDevice::Backend::Null
                                                           : engine::AudioDevice::Backend::OpenAl);
    _sounds = std::make_unique<engine::AudioClips>(_options.assetsDir / "sounds");
    _appAudioSource = _audio->CreateSource("App");
    _gameAudioSource = _audio->CreateSource("Game");
    _world = std::make_unique<engine::World>();
    // The global holds a plain pointer while ownership stays with this object, which is why the
    // destructor must reset it.
    EngineWorld::Use(_world.get());
    _frame = std::make_unique<engine::Frame>(*_world, clock);
    engine::Platform::Use(_platform.get());
    // The hooks capture this object, so it must stay at the same address for as long as the frame
    // exists.
    _frame->inputHook([this] { _platform->RunPendingCallbacks(); });
    // Tweens receive both the scaled and the unscaled time, but audio gets the unscaled one only,
    // so the time scale does not affect its update. Tweens run first, so audio sees the values
    // they set in the same frame.
    _frame->tweenHook([this](float scaled, float unscaled) {
        engine::TweenManager::Default().Update(scaled, unscaled);
        _audio->Update(unscaled);
    });
}

Application::~Application() {
    // Views and systems refer to the contexts and to each other; end the scenes first, with their
    // callbacks, while everything they point at still exists.
    if (_world) {
        _world->DestroyAll();
    }
    // The frame was built on a reference to the world, so it has to go first.
    _frame.reset();
    _world.reset();
    // Cleared only after the world is gone, so code that runs while objects are being destroyed
    // can still reach both globals. The platform itself is a member and lives until this body has
    // ended.
    EngineWorld::Use(nullptr);
    engine::Platform::Use(nullptr);
}

Contexts& Application::contexts() const { return Contexts::sharedInstance(); }

// The order matters: templates and scenes read the loaded configurations, and a scene must be
// registered before it can be loaded. Only the app scene is loaded here; the game scene is just
// registered.
void Application::Boot() {
    _configs = ConfigAssets::Load(_options.assetsDir);
    // The sound loader captures this object and uses its clip cache, so it must not be called
    // after the application is gone.
    LevelTemplates::RegisterAll(*_world, *_configs.GameConfig, _options.assetsDir / "levels",
                                [this](const std::string& name) { return _sounds->Load(name); });
    LevelTemplates::RegisterMarbleModels(*_world, _configs.ViewConfig->MarbleSkins());
    RegisterScenes();
    _world->scenes().LoadScene(kAppSceneIndex, engine::LoadSceneMode::Single);
}

void Application::Tick() { _frame->Tick(); }

void Application::Pause(bool paused) { _frame->Pause(paused); }

void Application::Quit() { _frame->Quit(); }

// Registers a builder for each of the two scenes. The builders create the objects and hand the
// controllers plain pointers to their parts, so whatever is wired here must outlive the scene.
void Application::RegisterScenes() {
    _world->scenes().Register(kAppSceneIndex, "App", [this](engine::Scene& scene) {
        // The controller and the canvas stay active for the whole run; the scene root hides itself.
        engine::GameObject& canvasObject = scene.CreateRoot("AppCanvas");
        auto& canvas = canvasObject.AddComponent<EntityView>();
        canvasObject.CreateChild("SplashScreen").AddComponent<SplashScreenView>();
        engine::GameObject& cameraObject = scene.CreateRoot("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        auto& mainCamera = cameraObject.AddComponent<MainCameraView>();
        scene.CreateRoot("AppSceneRoot").AddComponent<AppSceneRoot>();

        auto& controller = scene.CreateRoot("AppController").AddComponent<AppControllerBehaviour>();
        // The configurations and audio sources remain owned by the application. The destructor
        // ends the world in its body, before these members are released.
        controller.SceneConfig = _configs.SceneConfig.get();
        controller.AppConfig = _configs.AppConfig.get();
        controller.GameConfig = _configs.GameConfig.get();
        controller.ViewConfig = _configs.ViewConfig.get();
        controller.ThemesConfig = _configs.ThemesConfig.get();
        controller.ServiceConfig = _configs.ServiceConfig.get();
        controller.AppCanvas = &canvas;
        controller.MainCamera = &mainCamera;
        controller.AppAudioSource = _appAudioSource.get();
        controller.GameAudioSource = _gameAudioSource.get();
        if (_options.seed) {
            // Copied to a local so that the factory carries the number itself and does not depend
            // on the options. Without a seed, SeedSource keeps its default.
            int seed = *_options.seed;
            controller.SeedSource = [seed] { return std::make_unique<RandomService>(seed); };
        }
    });
    _world->scenes().Register(kGameSceneIndex, "Game", [](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateRoot("GameSceneRoot");
        auto& sceneRoot = root.AddComponent<GameSceneRoot>();
        // Set while the scene is still being built. The canvas and the background are created
        // under this root, so they are hidden along with it.
        sceneRoot.StartsHidden = true;
        auto& canvas = root.CreateChild("GameCanvas").AddComponent<EntityView>();
        BackgroundView::Create(root);
        // Kept outside the hidden root so that it is awake before the game starts.
        auto& controller = scene.CreateRoot("GameController").AddComponent<GameControllerBehaviour>();
        controller.GameCanvas = &canvas;
    });
}
