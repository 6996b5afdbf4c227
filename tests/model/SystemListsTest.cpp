/*
 * Checks that the event and cleanup system lists of the contexts hold exactly the expected systems
 * in exactly the expected order. A ListCase pairs a list's name with a factory and the type names
 * it should hold; the one parameterized test builds the list on fresh contexts, reads its members'
 * type names through ecstest::MemberTypeNames and compares the two vectors. Nothing is executed,
 * so a failure here speaks of composition and order, not of what a system does. Adding, removing
 * or moving a system in a list means changing the matching case as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/app/AppCleanupSystems.hpp"
#include "model/app/AppEventSystems.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/audio/AudioEventSystems.hpp"
#include "model/config/ConfigEventSystems.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"
#include "model/gamestate/GameStateEventSystems.hpp"
#include "model/input/InputCleanupSystems.hpp"
#include "model/input/InputEventSystems.hpp"
#include "tests/engine/ecs/SystemTypeName.hpp"

namespace {

// One list under test. The cases are made while the suite is being registered, before the test has
// a Contexts, which is why a case carries a recipe for the list and not the list itself.
struct ListCase {
    const char* list;
    // Returns the list as its base Feature, so lists of different types fit in the same table; the
    // caller owns the result.
    std::function<std::unique_ptr<Feature>(Contexts&)> make;
    // Type names in list order, with the Removed system directly after its counterpart wherever a
    // list has both, as in AnyPauseEventSystem, AnyPauseRemovedEventSystem.
    std::vector<std::string> expected;
};

// Turns a list type into a factory that can be stored in a ListCase. The type is fixed at the
// call, so Make<InputEventSystems>() yields a function that builds an InputEventSystems whenever
// it is handed contexts.
template <class T>
std::function<std::unique_ptr<Feature>(Contexts&)> Make() {
    return [](Contexts& c) { return std::make_unique<T>(c); };
}

// GoogleTest finds this overload through the argument's namespace and uses it to describe the
// parameter in its output; a std::function member has no readable form, so without it a failure
// would show raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.list;
}

}  // namespace

// The order of these lists decides the order in which views hear of changes and entities go away.
class SystemListsTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(SystemListsTest, SystemsComeInTheirFixedOrder) {
    // Declared before the list so that it is destroyed after it: the systems are built on these
    // contexts.
    Contexts contexts;
    auto list = GetParam().make(contexts);
    // Vector equality covers length, content and position: two swapped neighbours fail just as a
    // missing or an extra system does.
    EXPECT_EQ(ecstest::MemberTypeNames(*list), GetParam().expected);
}

// GameDestroyedEventSystem and AppDestroyedEventSystem close their lists, and
// DestroyDestroyedGameSystem closes the game cleanup, while in AppCleanupSystems the matching
// system stands second. The final lambda turns the list's name into the test's suffix, giving
// names such as Lists/SystemListsTest.SystemsComeInTheirFixedOrder/InputEventSystems. GoogleTest
// wants unique suffixes of letters, digits and underscores, so a new case needs a list name of
// that form that no other case uses.
INSTANTIATE_TEST_SUITE_P(
    Lists, SystemListsTest,
    ::testing::Values(
        ListCase{"GameEventSystems",
                 Make<GameEventSystems>(),
                 {"AffordableEventSystem",
                  "AffordableRemovedEventSystem",
                  "AnyApplyUndoEventSystem",
                  "AnyBonusLevelEventSystem",
                  "AnyBonusLevelRemovedEventSystem",
                  "BoughtEventSystem",
                  "AnyCanBuyEventSystem",
                  "AnyCanBuyRemovedEventSystem",
                  "AnyCanPurchaseThemeEventSystem",
                  "AnyCanPurchaseThemeRemovedEventSystem",
                  "ChangeAngleEventSystem",
                  "AnyCleanupLevelEventSystem",
                  "AnyCurrencyEventSystem",
                  "CurrencyCollectedEventSystem",
                  "AnyCurrentLevelEventSystem",
                  "AnyCurrentLevelRemovedEventSystem",
                  "AnyHintEventSystem",
                  "AnyHintMissMatchEventSystem",
                  "AnyHintMissMatchRemovedEventSystem",
                  "AnyLevelBoundsEventSystem",
                  "AnyLevelCompleteEventSystem",
                  "AnyLevelFailedEventSystem",
                  "AnyMovingEventSystem",
                  "AnyMovingRemovedEventSystem",
                  "Position3EventSystem",
                  "PriceEventSystem",
                  "AnyShowHintEventSystem",
                  "AnyShowHintRemovedEventSystem",
                  "AnySkinCostEventSystem",
                  "SkinSeenEventSystem",
                  "SkinSeenRemovedEventSystem",
                  "AnySkinSelectedEventSystem",
                  "AnyStartFlyingParticlesEventSystem",
                  "AnyStartLevelEventSystem",
                  "AnyTargetFlyingParticlesEventSystem",
                  "TopModalEventSystem",
                  "TopModalRemovedEventSystem",
                  "AnyTutorialDragEventSystem",
                  "AnyTutorialDragRemovedEventSystem",
                  "TutorialFoldEventSystem",
                  "TutorialFoldRemovedEventSystem",
                  "AnyUnseenThemesEventSystem",
                  "AnyUnseenThemesRemovedEventSystem",
                  "AnyValidInputEventSystem",
                  "GameDestroyedEventSystem"}},
        ListCase{"GameStateEventSystems",
                 Make<GameStateEventSystems>(),
                 {"AnyHighScoreEventSystem", "AnyPauseEventSystem", "AnyPauseRemovedEventSystem",
                  "AnyRoundStartedEventSystem", "AnyScoreEventSystem", "AnyStartRoundEventSystem",
                  "AnyUndoStackEventSystem"}},
        ListCase{"InputEventSystems", Make<InputEventSystems>(), {"AnyInputEventSystem"}},
        ListCase{"AppEventSystems",
                 Make<AppEventSystems>(),
                 {"AnyAdsDisabledEventSystem",
                  "AnyAdsDisabledRemovedEventSystem",
                  "AnyAppPausedEventSystem",
                  "AnyAppPausedRemovedEventSystem",
                  "AnyAsyncLoadingEventSystem",
                  "AnyAsyncLoadingRemovedEventSystem",
                  "AnyBarBandsEventSystem",
                  "AnyContinueWithGdprConsentEventSystem",
                  "AnyGameInitializedEventSystem",
                  "AnyGameReadyEventSystem",
                  "AnyGdprAgeEventSystem",
                  "AnyLocalizationEventSystem",
                  "AnyModalStackEventSystem",
                  "AnyProgressEventSystem",
                  "AnyRewardedVideoAvailableEventSystem",
                  "AnyRewardedVideoAvailableRemovedEventSystem",
                  "AnySafeAreaEventSystem",
                  "AnyVibrationEnabledEventSystem",
                  "AnyVibrationEnabledRemovedEventSystem",
                  "AnyAllScenesPreloadedEventSystem",
                  "AnyAllServicesInitializedEventSystem",
                  "AnyAppInitializedEventSystem",
                  "AppDestroyedEventSystem"}},
        ListCase{"ConfigEventSystems", Make<ConfigEventSystems>(), {"AnyThemeConfigEventSystem"}},
        ListCase{"AudioEventSystems",
                 Make<AudioEventSystems>(),
                 {"AnyBeatPatternEventSystem", "AnyDownBeatEventSystem", "AnyMutedEventSystem",
                  "AnyMutedRemovedEventSystem", "AnyOffBeatEventSystem", "AnyOnBeatEventSystem",
                  "AnyUpBeatEventSystem"}},
        ListCase{"AppCleanupSystems",
                 Make<AppCleanupSystems>(),
                 {"DestroyFirebaseMessagingMessageAppSystem", "DestroyDestroyedAppSystem",
                  "DestroyTapticImpactFeedbackAppSystem", "DestroyTapticNotificationFeedbackAppSystem",
                  "DestroyTapticSelectionFeedbackAppSystem"}},
        ListCase{"AudioCleanupSystems",
                 Make<AudioCleanupSystems>(),
                 {"DestroyAudioAudioSystem", "DestroyBeatPatternAudioSystem", "DestroyDownBeatAudioSystem",
                  "DestroyOffBeatAudioSystem", "DestroyOnBeatAudioSystem", "DestroyUpBeatAudioSystem"}},
        ListCase{
            "GameCleanupSystems",
            Make<GameCleanupSystems>(),
            {"DestroyBonusCurrencyGameSystem", "RemoveBuyGameSystem", "DestroyStartFlyingParticlesGameSystem",
             "DestroyCleanupLevelGameSystem", "DestroyCreateLevelGameSystem", "DestroyApplyUndoGameSystem",
             "DestroyDestroyedGameSystem"}},
        ListCase{
            "GameStateCleanupSystems", Make<GameStateCleanupSystems>(), {"DestroyStartRoundGameStateSystem"}},
        ListCase{"InputCleanupSystems",
                 Make<InputCleanupSystems>(),
                 {"DestroyAdsNotAvailableInputInputSystem", "DestroyInputInputSystem"}}),
    [](const auto& info) { return std::string(info.param.list); });
