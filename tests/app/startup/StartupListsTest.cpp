/*
 * Pins the members and order of three system lists and shows how the game's systems get into the
 * application's list. The parameterized test builds each list on fresh Contexts and compares type
 * names, with the two barrier groups recognized by address. The last test follows the link between
 * the lists: AppSystems publishes two empty groups in the app context, and
 * GameController::Initialize puts GameSystems into one and GameAfterEventsSystems into the other.
 * AppSystems is therefore built before the controller.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/startup/AppSystems.hpp"
#include "app/startup/GameController.hpp"
#include "app/startup/GameSystems.hpp"
#include "model/contexts/Contexts.hpp"
#include "tests/engine/ecs/SystemTypeName.hpp"

namespace {

// The members of a list by type name, the application list's two barrier groups by the names under
// which they are published, so a group that is not the published one reads as a bare Feature.
std::vector<std::string> MemberNames(Contexts& contexts, const engine::Systems& list) {
    std::vector<std::string> names = ecstest::MemberTypeNames(list);
    AppContext& app = contexts.app();
    // Index i is used for both names and list.systems(), so MemberTypeNames must give one name per
    // direct member, in list order.
    for (std::size_t i = 0; i < list.systems().size(); ++i) {
        const engine::ISystem* member = list.systems()[i].get();
        // The has check comes before the read because the GameSystems and GameAfterEventsSystems
        // cases run on contexts where no AppSystems has published a barrier.
        if (app.hasAppSystemsViewBarrier() && member == app.appSystemsViewBarrier().Value) {
            names[i] = "ViewBarrier";
        }
        if (app.hasAppSystemsAfterEventsBarrier() && member == app.appSystemsAfterEventsBarrier().Value) {
            names[i] = "AfterEventsBarrier";
        }
    }
    return names;
}

struct ListCase {
    const char* list;
    // A factory and not a finished list, because the parameters are created before the test body
    // makes the Contexts that the list is built on.
    std::function<std::unique_ptr<engine::Systems>(Contexts&)> make;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its list name
// instead of its raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.list;
}

}  // namespace

// The frame's order hangs on these lists: the game runs after readiness and scenes and before modal
// handling, views are built before the frame's events go out, and undo sees every event of the frame.
class StartupListsTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(StartupListsTest, MembersComeInTheirFixedOrder) {
    // Declared before list, so the contexts outlive the systems that were built on them.
    Contexts contexts;
    auto list = GetParam().make(contexts);
    // The whole vectors are compared, so a missing, extra or swapped member fails. A system added
    // to a list needs its name at the same position in the expected one.
    EXPECT_EQ(MemberNames(contexts, *list), GetParam().expected);
}

// Whatever joins a barrier group takes that group's place in the list. GameSystems, joining
// ViewBarrier, lands after SafeAreaSystem and before ModalSystems, while UndoSystems, reached
// through AfterEventsBarrier, lands behind the event and cleanup systems.
INSTANTIATE_TEST_SUITE_P(
    Lists, StartupListsTest,
    ::testing::Values(ListCase{"AppSystems",
                               [](Contexts& c) {
                                   // The id is taken when the factory runs, so it is that of the
                                   // thread running the test.
                                   return std::make_unique<AppSystems>(c, std::this_thread::get_id());
                               },
                               {"InitializeGameControllerSystem",
                                "LoggingSystem",
                                "LocalizationSystems",
                                "ThemeUserDataSystem",
                                "AppRatingUserDataSystem",
                                "AdsFeature",
                                "VibrationUserDataSystem",
                                "GoBackSystem",
                                "GdprFeature",
                                "AsyncLoadingSystem",
                                "InitAdjustSystem",
                                "InitFacebookSystem",
                                "InitFirebaseSystem",
                                "SessionFeature",
                                "QueueOnMainThreadSystem",
                                "AllServicesInitializedSystem",
                                "SceneFeature",
                                "AppInitializedSystem",
                                "TrackingSystem",
                                "SafeAreaSystem",
                                "ViewBarrier",
                                "ModalSystems",
                                "AddViewFromResourcesSystem",
                                "AppEventSystems",
                                "ConfigEventSystems",
                                "GameEventSystems",
                                "AudioEventSystems",
                                "AudioSystems",
                                "TapticFeedbackSystem",
                                "AppCleanupSystems",
                                "GameCleanupSystems",
                                "AudioCleanupSystems",
                                "AfterEventsBarrier"}},
                      ListCase{"GameSystems",
                               [](Contexts& c) { return std::make_unique<GameSystems>(c); },
                               {"StartRoundSystem", "LevelFeature", "InputSystem", "SetPlayerAngleSystem",
                                "CurrencyFeature", "SkinFeature", "HintsFeature", "InputEventSystems",
                                "InputCleanupSystems", "TutorialFeature", "GameStateEventSystems",
                                "GameStateCleanupSystems"}},
                      ListCase{"GameAfterEventsSystems",
                               [](Contexts& c) { return std::make_unique<GameAfterEventsSystems>(c); },
                               {"UndoSystems"}}),
    [](const auto& info) { return std::string(info.param.list); });

TEST(GameListsTest, JoinTheBarrierGroupsAndThenTheGameCountsAsInitialized) {
    Contexts contexts;
    // Kept in scope to the end of the test, since the groups read below are reached through
    // pointers that the app context holds.
    AppSystems appSystems(contexts, std::this_thread::get_id());
    AppContext& app = contexts.app();
    // Both groups must start empty, so that the names found later can only have come from the
    // controller.
    ASSERT_EQ(app.appSystemsViewBarrier().Value->count(), 0);
    ASSERT_EQ(app.appSystemsAfterEventsBarrier().Value->count(), 0);
    GameController game(contexts, nullptr);
    // Constructing the controller is not enough: the flag is set during Initialize, when the
    // groups are filled as well.
    EXPECT_FALSE(app.isGameInitialized());
    game.Initialize();
    EXPECT_EQ(ecstest::MemberTypeNames(*app.appSystemsViewBarrier().Value),
              std::vector<std::string>{"GameSystems"});
    EXPECT_EQ(ecstest::MemberTypeNames(*app.appSystemsAfterEventsBarrier().Value),
              std::vector<std::string>{"GameAfterEventsSystems"});
    EXPECT_TRUE(app.isGameInitialized());
}
