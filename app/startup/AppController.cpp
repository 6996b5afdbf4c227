/*
 * Wires the application together in the constructor, then drives the resulting system list.
 * Configurations and scene objects go into the contexts first, the services are built next and
 * installed as one set, and the system list comes last. After that, Initialize, Execute and
 * TearDown forward to the list, while Pause and Resume only change a flag in the app context.
 */
#include "app/startup/AppController.hpp"

#include <utility>

#include "app/startup/AppSystems.hpp"
#include "app/startup/GameServices.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/MaxAdProvider.hpp"
#include "services/consent/LocaleService.hpp"
#include "services/haptics/TapticFeedbackService.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/ITimeProvider.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/AdjustTracker.hpp"
#include "services/tracking/DebugTracker.hpp"
#include "services/tracking/EngineAnalyticsTracker.hpp"
#include "services/tracking/FacebookTracker.hpp"
#include "services/tracking/FirebaseTracker.hpp"
#include "services/tracking/TrackingService.hpp"

// The raw pointers are stored or passed on, and this class deletes none of them. The theme
// pointers and serviceConfig are dereferenced here, so they must not be null; timeProvider is
// handed over to the time service.
AppController::AppController(Contexts& contexts, ISceneConfig* sceneConfig, IAppConfig* appConfig,
                             IGameConfig* gameConfig, IViewConfig* viewConfig,
                             const std::vector<IThemeConfig*>& themeConfigs, IServiceConfig* serviceConfig,
                             IMainCameraView* mainCamera, IView* appCanvas,
                             engine::AudioSource* appAudioSource, engine::AudioSource* gameAudioSource,
                             std::thread::id mainThread, int appSeed, int viewSeed,
                             std::unique_ptr<ITimeProvider> timeProvider)
    : _contexts(contexts) {
    ConfigContext& config = contexts.config();
    config.SetSceneConfig(sceneConfig);
    config.SetAppConfig(appConfig);
    config.SetGameConfig(gameConfig);
    config.SetViewConfig(viewConfig);
    // Each theme gets an entity of its own, keyed by its id, where the other configurations are
    // single values in the config context.
    for (IThemeConfig* theme : themeConfigs) {
        contexts.app().CreateEntity()->AddTheme(theme->Id(), theme);
    }
    config.SetServiceConfig(serviceConfig);
    contexts.app().SetMainCamera(mainCamera);
    GameEntity* canvas = contexts.game().CreateEntity();
    canvas->isAppCanvas(true);
    canvas->AddView(appCanvas);
    contexts.audio().SetAppAudioSource(appAudioSource);
    contexts.audio().SetGameAudioSource(gameAudioSource);
    // Made in their fixed order and installed together, before the system list exists.
    ServiceSet services;
    services.locale = std::make_unique<LocaleService>();
    // The answer is in the app context before the tracking and ad services are created with those
    // contexts.
    contexts.app().isUserAffectedByGdpr(services.locale->DecideUserAffectedByGdpr());

    // Two generators with their own seeds: numbers drawn from one do not shift the sequence of the
    // other.
    services.appRandom = std::make_unique<RandomService>(appSeed);
    services.viewRandom = std::make_unique<RandomService>(viewSeed);
    services.time = std::make_unique<TimeService>(std::move(timeProvider));
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<DebugTracker>());
    trackers.push_back(std::make_unique<AdjustTracker>(serviceConfig));
    trackers.push_back(std::make_unique<FacebookTracker>());
    trackers.push_back(std::make_unique<FirebaseTracker>());
    trackers.push_back(std::make_unique<EngineAnalyticsTracker>());
    services.tracking = std::make_unique<TrackingService>(contexts, std::move(trackers));
    services.haptics = std::make_unique<TapticFeedbackService>();
    services.ads =
        std::make_unique<AdService>(contexts, std::make_unique<MaxAdProvider>(contexts, *serviceConfig));
    // Must come before the install, which moves the set away and leaves nothing in it to
    // initialize.
    GameServices::Initialize(contexts, services);
    InstalledServices::Install(contexts, std::move(services));
    _appSystems = std::make_unique<AppSystems>(contexts, mainThread);
}

// Defined here, where AppSystems is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
AppController::~AppController() = default;

void AppController::Initialize() {
    _appSystems->Initialize();
}

// Cleanup runs after the whole execute step, once per call.
void AppController::Execute() {
    _appSystems->Execute();
    _appSystems->Cleanup();
}

// The flag does not stop Execute, which still runs the list when called.
void AppController::Pause() {
    _contexts.app().isAppPaused(true);
}

void AppController::Resume() {
    _contexts.app().isAppPaused(false);
}

// The destructor does not call this, so the owner has to do it before letting the controller go.
void AppController::TearDown() {
    _appSystems->TearDown();
}
