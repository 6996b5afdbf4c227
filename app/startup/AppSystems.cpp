/*
 * Assembles the application's list once, in the constructor, and the order of the calls is the
 * order of the list. Service and start-up systems come first, then the views, the event systems,
 * and the audio and cleanup systems. Two empty groups are placed among them and published through
 * the app context, so that GameController::Initialize can later insert the game's systems at those
 * two points without knowing the rest of the list.
 */
#include "app/startup/AppSystems.hpp"

#include <memory>

#include "app/startup/AllServicesInitializedSystem.hpp"
#include "app/startup/AppInitializedSystem.hpp"
#include "app/startup/InitializeGameControllerSystem.hpp"
#include "app/startup/SceneFeature.hpp"
#include "gameplay/theme/ThemeUserDataSystem.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/app/AppEventSystems.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/audio/AudioEventSystems.hpp"
#include "model/config/ConfigEventSystems.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "services/ads/AdsFeature.hpp"
#include "services/analytics/InitAdjustSystem.hpp"
#include "services/analytics/InitFacebookSystem.hpp"
#include "services/analytics/InitFirebaseSystem.hpp"
#include "services/audio/AudioSystems.hpp"
#include "services/consent/GdprFeature.hpp"
#include "services/dispatch/QueueOnMainThreadSystem.hpp"
#include "services/haptics/TapticFeedbackSystem.hpp"
#include "services/localization/LocalizationSystems.hpp"
#include "services/logging/LoggingSystem.hpp"
#include "services/session/SessionFeature.hpp"
#include "services/tracking/TrackingSystem.hpp"
#include "services/userdata/AppRatingUserDataSystem.hpp"
#include "services/userdata/VibrationUserDataSystem.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "ui/loading/AsyncLoadingSystem.hpp"
#include "ui/modal/GoBackSystem.hpp"
#include "ui/modal/ModalSystems.hpp"
#include "ui/safearea/SafeAreaSystem.hpp"

AppSystems::AppSystems(Contexts& contexts, std::thread::id mainThread) {
    Emplace<InitializeGameControllerSystem>(contexts);
    Emplace<LoggingSystem>(contexts);
    Emplace<LocalizationSystems>(contexts);
    Emplace<ThemeUserDataSystem>(contexts);
    Emplace<AppRatingUserDataSystem>(contexts);
    Emplace<AdsFeature>(contexts);
    Emplace<VibrationUserDataSystem>(contexts);
    Emplace<GoBackSystem>(contexts);
    Emplace<GdprFeature>(contexts);
    Emplace<AsyncLoadingSystem>(contexts);
    Emplace<InitAdjustSystem>(contexts);
    Emplace<InitFacebookSystem>(contexts);
    Emplace<InitFirebaseSystem>(contexts);
    Emplace<SessionFeature>(contexts);
    // Takes the main thread's id from the caller, so the list itself may be built without assuming
    // which thread that is.
    Emplace<QueueOnMainThreadSystem>(contexts, mainThread);
    Emplace<AllServicesInitializedSystem>(contexts);
    Emplace<SceneFeature>(contexts);
    // Reacts to the services and scenes flags, so it stands after the systems for both: a flag
    // raised above it can be answered in the same pass, while one raised below would wait for the
    // next.
    Emplace<AppInitializedSystem>(contexts);
    Emplace<TrackingSystem>(contexts);
    Emplace<SafeAreaSystem>(contexts);

    auto viewBarrier = std::make_unique<Feature>("ViewBarrier");
    // The context gets a plain pointer and must get it before the move below, which leaves
    // viewBarrier null. The group itself stays at the same address, now owned by this list, so the
    // pointer holds as long as the list does.
    contexts.app().SetAppSystemsViewBarrier(viewBarrier.get());
    Add(std::move(viewBarrier));
    Emplace<ModalSystems>(contexts, std::vector<ModalCategory>{ModalCategory::Screen, ModalCategory::Popup});

    // From here on the systems follow the view group, so what the game's systems change there is
    // already in place when the event systems run in the same pass.
    Emplace<AddViewFromResourcesSystem>(contexts);
    Emplace<AppEventSystems>(contexts);
    Emplace<ConfigEventSystems>(contexts);
    Emplace<GameEventSystems>(contexts);
    Emplace<AudioEventSystems>(contexts);
    Emplace<AudioSystems>(contexts);
    Emplace<TapticFeedbackSystem>(contexts);
    Emplace<AppCleanupSystems>(contexts);
    Emplace<GameCleanupSystems>(contexts);
    Emplace<AudioCleanupSystems>(contexts);

    // Stands last, so that systems joining it run after the event systems above have told their
    // listeners.
    auto afterEventsBarrier = std::make_unique<Feature>("AfterEventsBarrier");
    contexts.app().SetAppSystemsAfterEventsBarrier(afterEventsBarrier.get());
    Add(std::move(afterEventsBarrier));
}
