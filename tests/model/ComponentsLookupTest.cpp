/*
 * Pins the numeric index of the components in six contexts. A parameterized test compares each
 * context's name table and total with a list written out by hand, where a name's position is its
 * index. A plain test then checks single constants against literal numbers, which ties the
 * constants to the same order as the tables. Adding, removing or renaming a component therefore
 * means editing the list of its context, and often the numbers at the end as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/app/AppComponentsLookup.hpp"
#include "model/audio/AudioComponentsLookup.hpp"
#include "model/config/ConfigComponentsLookup.hpp"
#include "model/game/GameComponentsLookup.hpp"
#include "model/gamestate/GameStateComponentsLookup.hpp"
#include "model/input/InputComponentsLookup.hpp"

// Indices are part of the saved and reported data of the game; every context is checked name by name.
struct LookupCase {
    // Serves as the suffix of the test name, so it must be unique among the cases and hold only
    // characters that GoogleTest accepts there, such as letters, digits and underscores.
    const char* context;
    // Only a reference is kept, so the table has to outlive the test run. Bind it to an object
    // that really is a vector of strings: a table of another type would be converted into a
    // temporary, and the reference would dangle once that temporary is gone.
    const std::vector<std::string>& actual;
    // Kept apart from the table size because the total is a constant of its own and could disagree
    // with the number of names.
    int total;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the short context name
// for a parameter, in place of a dump of its raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.context; }

class ComponentsLookupTest : public ::testing::TestWithParam<LookupCase> {};

// The order is that of the names with "Component" appended, which explains entries that look
// misplaced. CurrencyCollected stands before Currency because "currencycollected" and
// "currencycomponent" first differ at l and m, and l is smaller. Sorting the bare names would put
// Currency first.
TEST_P(ComponentsLookupTest, IndicesFollowTheCaseInsensitiveOrderOfClassNames) {
    const auto& c = GetParam();
    // A wrong count stops the test here with two numbers, before the long listing of both vectors.
    // It also ties the total to the list, while the next check ties the table to it.
    ASSERT_EQ(static_cast<int>(c.expected.size()), c.total);
    // Elements are compared by position, so one name inserted early shifts all later ones and
    // fails the check even when the rest of the names are right.
    EXPECT_EQ(c.actual, c.expected);
}

// A new component goes where its class name sorts without regard to case, not at the end of a
// list. Each entry after it then moves up by one index. The same name may occur in several
// contexts, such as Destroyed in Game and App, since each context counts from zero.
INSTANTIATE_TEST_SUITE_P(
    Contexts, ComponentsLookupTest,
    ::testing::Values(
        LookupCase{"Game", GameComponentsLookup::componentNames, GameComponentsLookup::TotalComponents,
                   {
                    "ActivateHint", "Affordable", "AffordableListener", "AffordableRemovedListener", "Angle",
                    "AnyApplyUndoListener", "AnyBonusLevelListener", "AnyBonusLevelRemovedListener",
                    "AnyCanBuyListener", "AnyCanBuyRemovedListener", "AnyCanPurchaseThemeListener",
                    "AnyCanPurchaseThemeRemovedListener", "AnyCleanupLevelListener", "AnyCurrencyListener",
                    "AnyCurrentLevelListener", "AnyCurrentLevelRemovedListener", "AnyHintListener",
                    "AnyHintMissMatchListener", "AnyHintMissMatchRemovedListener", "AnyLevelBoundsListener",
                    "AnyLevelCompleteListener", "AnyLevelFailedListener", "AnyMovingListener",
                    "AnyMovingRemovedListener", "AnyShowHintListener", "AnyShowHintRemovedListener",
                    "AnySkinCostListener", "AnySkinSelectedListener", "AnyStartFlyingParticlesListener",
                    "AnyStartLevelListener", "AnyTargetFlyingParticlesListener", "AnyTutorialDragListener",
                    "AnyTutorialDragRemovedListener", "AnyUnseenThemesListener",
                    "AnyUnseenThemesRemovedListener", "AnyValidInputListener", "AppCanvas", "ApplyUndo",
                    "Asset", "BlockLeveCompleteDetection", "BonusCurrency", "BonusLevel", "Bought",
                    "BoughtListener", "Buy", "CanBuy", "CanPurchaseTheme", "ChangeAngle",
                    "ChangeAngleListener", "CleanupLevel", "CleanupWithLevel", "CollectableCurrency",
                    "ControlledByPlayer", "CreateLevel", "CurrencyAmount", "CurrencyCollected",
                    "CurrencyCollectedListener", "Currency", "CurrencySourceScreen", "CurrencySourceWorld",
                    "CurrentLevel", "Destroyed", "GameCanvas", "GameDestroyedListener", "Hint",
                    "HintDirection", "HintDirections", "HintMissMatch", "HitFromOtherMarble", "LevelBounds",
                    "LevelComplete", "Level", "LevelFailed", "Marble", "ModalCategory", "Modal", "ModalState",
                    "Moving", "ObjectPool", "Parent", "Pooled", "Position3", "Position3Listener", "Price",
                    "PriceListener", "ReachedGoal", "ShowHint", "SkinCost", "SkinData", "SkinGroup", "SkinId",
                    "SkinSeen", "SkinSeenListener", "SkinSeenRemovedListener", "SkinSelected", "SkinType",
                    "SkinUnlocked", "SkinUnlockOrder", "SkinUnlockType", "Speed", "StartFlyingParticles",
                    "StartLevel", "TargetFlyingParticles", "TopModal", "TopModalListener",
                    "TopModalRemovedListener", "TutorialDrag", "TutorialFold", "TutorialFoldListener",
                    "TutorialFoldRemovedListener", "Undoing", "UnseenThemes", "ValidInput", "View"
                   }},
        LookupCase{"GameState", GameStateComponentsLookup::componentNames, GameStateComponentsLookup::TotalComponents,
                   {
                    "AnyHighScoreListener", "AnyPauseListener", "AnyPauseRemovedListener",
                    "AnyRoundStartedListener", "AnyScoreListener", "AnyStartRoundListener",
                    "AnyUndoStackListener", "HighScore", "Pause", "RoundStarted", "Score", "StartRound",
                    "UndoStack"
                   }},
        LookupCase{"Input", InputComponentsLookup::componentNames, InputComponentsLookup::TotalComponents,
                   {
                    "AdsNotAvailableInput", "AllowInput", "AnyInputListener", "Input"
                   }},
        LookupCase{"App", AppComponentsLookup::componentNames, AppComponentsLookup::TotalComponents,
                   {
                    "AdsDisabled", "AllScenesPreloaded", "AllServicesInitialized", "AnyAdsDisabledListener",
                    "AnyAdsDisabledRemovedListener", "AnyAllScenesPreloadedListener",
                    "AnyAllServicesInitializedListener", "AnyAppInitializedListener", "AnyAppPausedListener",
                    "AnyAppPausedRemovedListener", "AnyAsyncLoadingListener",
                    "AnyAsyncLoadingRemovedListener", "AnyContinueWithGdprConsentListener",
                    "AnyGameInitializedListener", "AnyGameReadyListener", "AnyGdprAgeListener",
                    "AnyLocalizationListener", "AnyModalStackListener", "AnyProgressListener",
                    "AnyRewardedVideoAvailableListener", "AnyRewardedVideoAvailableRemovedListener",
                    "AnySafeAreaListener", "AnyVibrationEnabledListener",
                    "AnyVibrationEnabledRemovedListener", "AppDestroyedListener", "AppInitialized",
                    "AppPaused", "AppRated", "AppSystemsAfterEventsBarrier", "AppSystemsViewBarrier",
                    "AsyncLoading", "AsyncLoadingFadeIn", "AsyncOperation", "ContinueWithGdprConsent",
                    "Destroyed", "FirebaseMessagingMessage", "FirebaseMessagingToken", "FirstSession",
                    "GameInitialized", "GameReady", "GdprAdvertising", "GdprAge", "GdprAnalytics",
                    "GdprDetailsSeen", "GoBackActions", "InterstitialsSeen", "Language", "LastInterstitial",
                    "Localization", "MainCamera", "MainThreadDispatcher", "ModalStack",
                    "PendingInitialization", "Preloading", "Progress", "RewardedVideoAvailable", "SafeArea",
                    "SafeAreaFactor", "SceneBuildIndex", "Scene", "SessionStart", "ShowingAd",
                    "SkippedInterstitial", "TapticImpactFeedback", "TapticNotificationFeedback",
                    "TapticSelectionFeedback", "Theme", "UserAffectedByGdpr", "VibrationEnabled"
                   }},
        LookupCase{"Audio", AudioComponentsLookup::componentNames, AudioComponentsLookup::TotalComponents,
                   {
                    "AnyBeatPatternListener", "AnyDownBeatListener", "AnyMutedListener",
                    "AnyMutedRemovedListener", "AnyOffBeatListener", "AnyOnBeatListener", "AnyUpBeatListener",
                    "AppAudioSource", "Audio", "BeatCounter", "BeatPattern", "DownBeat", "GameAudioSource",
                    "Music", "Muted", "OffBeat", "OnBeat", "PatternCounter", "Pitch", "UpBeat", "Volume"
                   }},
        LookupCase{"Config", ConfigComponentsLookup::componentNames, ConfigComponentsLookup::TotalComponents,
                   {
                    "AnyThemeConfigListener", "AppConfig", "GameConfig", "SceneConfig", "ServiceConfig",
                    "ThemeConfig", "ViewConfig"
                   }}),
    [](const auto& info) { return std::string(info.param.context); });

// Instances of the parameterized test run under the prefix "Contexts/", so this plain test can
// share the suite name without a clash.
TEST(ComponentsLookupTest, TellingCasesOfTheOrder) {
    EXPECT_EQ(GameComponentsLookup::CurrencyCollectedListener, 56);
    EXPECT_EQ(GameComponentsLookup::Currency, 57);
    // LevelComplete precedes Level because "levelcompl" sorts before "levelcompo", the start of
    // the class name of Level.
    EXPECT_EQ(GameComponentsLookup::LevelComplete, 70);
    EXPECT_EQ(GameComponentsLookup::Level, 71);
    EXPECT_EQ(GameComponentsLookup::ModalCategory, 74);
    EXPECT_EQ(GameComponentsLookup::Modal, 75);
    // This pair shows why case is ignored: e sorts before o, giving SkinUnlocked first, whereas by
    // character code the capital O of SkinUnlockOrder would come before the small e.
    EXPECT_EQ(GameComponentsLookup::SkinUnlocked, 96);
    EXPECT_EQ(GameComponentsLookup::SkinUnlockOrder, 97);
    EXPECT_EQ(GameComponentsLookup::CreateLevel, 53);
    // "scenebuildindex" sorts before "scenecomponent" because b precedes c, so the longer name has
    // the lower index.
    EXPECT_EQ(AppComponentsLookup::SceneBuildIndex, 58);
    EXPECT_EQ(AppComponentsLookup::Scene, 59);
    // The last App entry: index 68 matches a list of 69 names counted from zero.
    EXPECT_EQ(AppComponentsLookup::VibrationEnabled, 68);
}
