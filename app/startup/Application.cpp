#include "app/startup/Application.hpp"

#include <cmath>

#include "app/startup/AppControllerBehaviour.hpp"
#include "app/startup/AppSceneRoot.hpp"
#include "app/startup/GameControllerBehaviour.hpp"
#include "app/startup/GameSceneRoot.hpp"
#include "app/startup/SplashScreenView.hpp"
#include "app/startup/SpriteWarmUp.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioClips.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/PlatformJavaClasses.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/prefs/SqlitePreferenceStore.hpp"
#include "engine/process/ProcessState.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/World.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/video/VideoClip.hpp"
#include "gameplay/camera/BackgroundView.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/camera/MainCameraView.hpp"
#include "gameplay/currency/CoinLook.hpp"
#include "gameplay/currency/CurrencyTemplate.hpp"
#include "gameplay/level/BoardBuildUp.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "gameplay/skins/MarbleSkinIcons.hpp"
#include "gameplay/theme/ThemeUserDataSystem.hpp"
#include "gameplay/tutorial/TutorialHandLook.hpp"
#include "gameplay/tutorial/TutorialView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "screens/common/ScreenWidgets.hpp"
#include "screens/hud/HudTemplates.hpp"
#include "screens/menu/MenuTemplates.hpp"
#include "screens/menu/SkinScreenLayout.hpp"
#include "screens/popups/PopupBuilders.hpp"
#include "services/ads/TestAdOverlayView.hpp"
#include "services/analytics/InitFirebaseSystem.hpp"
#include "services/audio/AudioMix.hpp"
#include "services/audio/RollingAudioSource.hpp"
#include "services/consent/GdprViews.hpp"
#if defined(ROLLWAY_DEBUG_PANEL)
#include "services/debug/panel/DebugPanelView.hpp"
#endif
#include "services/localization/LabelTexts.hpp"
#include "services/random/RandomService.hpp"
#include "shell/assets/Assets.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "shell/assets/TextAsset.hpp"
#include "shell/json/ConfigError.hpp"
#include "shell/views/EntityView.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/loading/AsyncLoadingTemplate.hpp"

namespace {

// Width and height count alike for the canvases' scale.
constexpr float kMatchWidthOrHeight = 0.5f;

// A screen-space canvas that scales with the window from the configured reference resolution.
void MakeScreenCanvas(engine::GameObject& object, const glm::vec2& referenceResolution, int sortingOrder) {
    engine::RectTransform::Ensure(object);
    object.AddComponent<engine::Canvas>().sortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.referenceResolution(referenceResolution);
    scaler.matchWidthOrHeight(kMatchWidthOrHeight);
    object.AddComponent<engine::GraphicRaycaster>();
}

// Screen pixels per canvas unit of the canvases MakeScreenCanvas makes, on a screen of that size.
float CanvasScale(const engine::Screen& screen, const glm::vec2& referenceResolution) {
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || screen.width() <= 0 ||
        screen.height() <= 0) {
        return 1.0f;
    }
    const float byWidth = std::log2(static_cast<float>(screen.width()) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(screen.height()) / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * kMatchWidthOrHeight);
}

// The splash: the theme's background with the game's name where the main menu shows it, so that the
// menu takes over without the name jumping.
void BuildSplash(engine::GameObject& splash, const IThemeConfig& theme, const MenuLayout& menu) {
    engine::RectTransform::Stretch(splash);
    splash.AddComponent<engine::Image>().color(theme.Background().Color);
    engine::GameObject& title = splash.CreateChild("Title");
    auto& rect = engine::RectTransform::Ensure(title);
    rect.anchorMin(menu.Title.Anchor);
    rect.anchorMax(menu.Title.Anchor);
    rect.anchoredPosition(menu.Title.Position);
    rect.sizeDelta(menu.Title.Size);
    auto& label = title.AddComponent<engine::Label>();
    label.text("Rollway");
    label.font("DejaVuSans-Bold");
    label.fontSize(menu.TitleFontSize);
    label.alignment(engine::TextAnchor::MiddleCenter);
    label.color(theme.SplashScreenLogoColor());
}

// The player's own theme from the first frame, so that a dark menu does not follow a light splash.
const IThemeConfig& StoredTheme(const ScriptableThemesConfig& themes) {
    const std::string id = ThemeUserDataSystem::CurrentThemeId();
    for (const auto& theme : themes.Themes()) {
        if (theme->Id() == id) {
            return *theme;
        }
    }
    return *themes.Themes().front();
}

}  // namespace

Application::Application(ApplicationOptions options, std::unique_ptr<engine::IPlatform> platform,
                         engine::IClock* clock)
    : _options(std::move(options)), _platform(std::move(platform)) {
    ResetProcessState();
    // Where frames are seen, a level's board comes in over the frames after it is built.
    BoardBuildUp::SpreadOverFrames(_options.window);
    if (_options.dataDir.empty()) {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    } else {
        engine::Preferences::Use(std::make_unique<engine::SqlitePreferenceStore>(_options.dataDir));
    }
    _audio = engine::AudioDevice::Create(_options.headless ? engine::AudioDevice::Backend::Null
                                                           : engine::AudioDevice::Backend::OpenAl);
    _sounds = std::make_unique<engine::AudioClips>(_options.assetsDir / "sounds");
    _appAudioSource = _audio->CreateSource("App");
    _gameAudioSource = _audio->CreateSource("Game");
    _rollingAudioSource = _audio->CreateSource("Rolling");
    const AudioMix mix = AudioMix::Load(_options.assetsDir / "sounds" / "Mix.json");
    _appAudioSource->volume(mix.AppSourceVolume);
    _gameAudioSource->volume(mix.GameSourceVolume);
    _rollingAudioSource->clip(_sounds->Load(mix.RollingClip));
    _rollingAudioSource->loop(true);
    _rollingVolume = mix.RollingVolume;
    _adNetwork = std::make_unique<engine::sdk::AdNetwork>();
    engine::sdk::AdNetwork::Use(_adNetwork.get());
    _world = std::make_unique<engine::World>();
    EngineWorld::Use(_world.get());
    engine::Platform::Use(_platform.get());
    // The game asks the device through the Java bridge (the locale plug-in, the vibrator).
    engine::PlatformJavaClasses::Register(engine::JavaRegistry::Global(), _platform);
    if (clock != nullptr) {
        RestartFrameLoop(*clock);
    }
}

Application::~Application() {
    // Views and systems refer to the contexts and to each other; end the scenes first, with their
    // callbacks, while everything they point at still exists.
    if (_world) {
        _world->DestroyAll();
    }
    _frame.reset();
    _world.reset();
    ResetProcessState();
}

void Application::RestartFrameLoop(engine::IClock& clock) {
    // The old loop lets go of the world's time before the new one takes it.
    _frame.reset();
    _frame = std::make_unique<engine::Frame>(*_world, clock);
    _frame->inputHook([this] {
        engine::Input::Of(*_world).Poll();
        _platform->RunPendingCallbacks();
        engine::AnalyticsSdks::Current().Pump();
    });
    _frame->tweenHook([this](float scaled, float unscaled) {
        engine::TweenManager::Default().Update(scaled, unscaled);
        _adNetwork->Update(unscaled);
        _audio->Update(unscaled);
    });
}

Contexts& Application::contexts() const {
    return Contexts::sharedInstance();
}

void Application::Boot() {
    _configs = ConfigAssets::Load(_options.assetsDir);
    // The game starts from the first scene preloaded, whose controller must be there by then.
    if (_configs.SceneConfig->StartIndex() != kGameSceneIndex) {
        throw ConfigError((_options.assetsDir / "config" / "SceneConfig.json").string() +
                          ": field 'StartIndex' must be " + std::to_string(kGameSceneIndex) +
                          ", the game scene");
    }
    Assets::RegisterLoader<TextAsset>(TextAsset::FolderLoader(_options.assetsDir / "text"));
    // The widgets ask for their sounds and shapes by the names the themes give.
    Assets::RegisterLoader<const engine::AudioClip>(
        [this](const std::string& name) { return _sounds->Load(name); });
    UiAssets::RegisterThemeShapes();
    // The analytics stand-ins keep their journals beside the preferences; in memory only without a folder.
    engine::AnalyticsSdks::Use(std::make_unique<engine::AnalyticsSdks>(
        _options.dataDir.empty() ? std::filesystem::path() : _options.dataDir / "analytics",
        engine::AnalyticsSdkScript::Load(_options.assetsDir / "config" / "AnalyticsStandIns.json")));
    InitFirebaseSystem::RemoteConfigResource =
        ScriptableGameConfig::TextResourceSource(ConfigAssets::RemoteConfigResource(_options.assetsDir));
    // The promotional clips of the cross-promotion card: one folder of frames each.
    Assets::RegisterLoader<const engine::VideoClip>(
        [folder = _options.assetsDir / "video"](const std::string& name) {
            return engine::VideoClip::LoadFrames(folder / name, 30.0f);
        });
    LabelTexts::Install();
    // The views take this run's contexts from their templates; a later run makes its own.
    Contexts& contexts = this->contexts();
    GdprViews::Register(_world->templates(), contexts);
    LevelTemplates::RegisterAll(*_world, contexts, *_configs.GameConfig, _options.assetsDir / "levels",
                                [this](const std::string& name) { return _sounds->Load(name); });
    BoardLook::Load(_options.assetsDir / "config" / "BoardLook.json");
    TutorialHandLook::Load(_options.assetsDir / "config" / "TutorialHand.json");
    LevelTemplates::RegisterMarbleModels(*_world, _configs.ViewConfig->MarbleSkins());
    CurrencyTemplate::Register(*_world, CoinLook::Load(_options.assetsDir / "config" / "CoinLook.json"));
    const std::filesystem::path views = _options.assetsDir / "views";
    ScreenWidgets::Use(WidgetLayout::Load(views / "Widgets.json"));
    _menuLayout = MenuLayout::Load(views / "Menu.json");
    const SkinScreenLayout skinScreen = SkinScreenLayout::Load(views / "SkinScreen.json");
    // Painted pictures get the pixels they cover in the window as it opens, and no more.
    const float canvasScale = CanvasScale(_world->screen(), _configs.GameConfig->ReferenceResolution());
    // The skin screen shows the marbles largest.
    MarbleSkinIcons::Register(_configs.ViewConfig->MarbleSkins(),
                              static_cast<int>(std::ceil(skinScreen.MarbleSize * canvasScale)));
    MenuTemplates::Register(*_world, contexts, _menuLayout, skinScreen);
    HudTemplates::Register(*_world, contexts, HudLayout::Load(views / "Hud.json"));
    AsyncLoadingTemplate::Register(*_world, contexts, AsyncLoadingLook::Load(views / "AsyncLoading.json"));
    PopupBuilders::RegisterAll(*_world, contexts, PopupLayout::Load(views / "Popups.json"), canvasScale);
    RegisterScenes();
    _world->scenes().LoadScene(kAppSceneIndex, engine::LoadSceneMode::Single);
}

void Application::ResetProcessState() {
    engine::ProcessState::Global().Reset();
}

void Application::Tick() {
    if (_frame) {
        _frame->Tick();
    }
}

void Application::AfterFrame() {
    _platform->RunPendingCallbacks();
    engine::AnalyticsSdks::Current().Pump();
    // The desktop loop drives its own frame hooks; the simulated ad network would otherwise never
    // answer, and start-up would wait for it for ever.
    _adNetwork->Update(_world->time().unscaledDeltaTime());
    _audio->Update(_world->time().unscaledDeltaTime());
}

void Application::Pause(bool paused) {
    if (_frame) {
        _frame->Pause(paused);
    }
}

void Application::Quit() {
    if (_frame) {
        _frame->Quit();
    }
}

void Application::RegisterScenes() {
    _world->scenes().Register(kAppSceneIndex, "App", [this](engine::Scene& scene) {
        // The controller and the canvas stay active for the whole run; the scene root hides itself.
        const glm::vec2 reference = _configs.GameConfig->ReferenceResolution();
        engine::GameObject& canvasObject = scene.CreateRoot("AppCanvas");
        // Application screens and popups lie over the game's.
        MakeScreenCanvas(canvasObject, reference, 10);
        auto& canvas = canvasObject.AddComponent<EntityView>();
        engine::GameObject& splash = canvasObject.CreateChild("SplashScreen");
        BuildSplash(splash, StoredTheme(*_configs.ThemesConfig), _menuLayout);
        splash.AddComponent<SplashScreenView>();
        engine::GameObject& cameraObject = scene.CreateRoot("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        auto& mainCamera = cameraObject.AddComponent<MainCameraView>(contexts());
        scene.CreateRoot("AppSceneRoot").AddComponent<AppSceneRoot>();
        if (_options.window) {
            scene.CreateRoot("SpriteWarmUp").AddComponent<SpriteWarmUp>().BudgetSeconds =
                SpriteWarmUp::LoadBudget(_options.assetsDir / "config" / "SpriteWarmUp.json");
        }
        // The simulated network's full-screen ads lie over everything, the loading overlay included.
        engine::GameObject& adCanvas = scene.CreateRoot("TestAdCanvas");
        MakeScreenCanvas(adCanvas, reference, 1000);
        TestAdOverlayView::Create(adCanvas);
#if defined(ROLLWAY_DEBUG_PANEL)
        // Over the game's screens and popups, under the test ads that its actions may show.
        engine::GameObject& debugCanvas = scene.CreateRoot("DebugCanvas");
        MakeScreenCanvas(debugCanvas, reference, 900);
        DebugPanelView::Create(debugCanvas);
#endif

        auto& controller = scene.CreateRoot("AppController").AddComponent<AppControllerBehaviour>();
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
            int seed = *_options.seed;
            controller.SeedSource = [seed] { return std::make_unique<RandomService>(seed); };
        }
    });
    _world->scenes().Register(kGameSceneIndex, "Game", [this](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateRoot("GameSceneRoot");
        auto& sceneRoot = root.AddComponent<GameSceneRoot>();
        sceneRoot.StartsHidden = true;
        engine::GameObject& canvasObject = root.CreateChild("GameCanvas");
        MakeScreenCanvas(canvasObject, _configs.GameConfig->ReferenceResolution(), 0);
        auto& canvas = canvasObject.AddComponent<EntityView>();
        BackgroundView::Create(root, contexts());
        // At the origin of the root, so that its local space is the board's world space.
        TutorialView::Create(root, contexts(), TutorialHandLook::Current());
        // Kept outside the hidden root, like the controller, so that it hears the first marble.
        auto& rolling = scene.CreateRoot("RollingAudio").AddComponent<RollingAudioSource>(contexts());
        rolling.Source = _rollingAudioSource.get();
        rolling.TargetVolume = _rollingVolume;
        // Kept outside the hidden root so that it is awake before the game starts.
        auto& controller = scene.CreateRoot("GameController").AddComponent<GameControllerBehaviour>();
        controller.GameCanvas = &canvas;
    });
}
