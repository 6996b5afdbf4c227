#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/startup/GameControllerBehaviour.hpp"
#include "engine/canvas/PointerEventData.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/prefs/SqlitePreferenceStore.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/level/BoardMeshes.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "services/ads/AdService.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/TrackingService.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "tests/integration/AppHarness.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/transitions/UiScreen.hpp"

namespace {

// What a run has built, counted where a leftover of an earlier run would show.
struct Census {
    int app = 0, game = 0, gameState = 0, input = 0, audio = 0, config = 0;
    int tweens = 0;
    int behaviours = 0;
    // Compares member by member, so a new count joins the check by itself, but it stays 0 in both
    // runs until Take fills it.
    bool operator==(const Census&) const = default;
};

// The tween count comes from the process-wide manager, not from the harness, so tweens of an
// earlier run would be counted too.
Census Take(AppHarness& harness) {
    Contexts& contexts = harness.contexts();
    // Filled by position: the order must match the declarations in Census, because all fields are
    // int and a swapped pair would still compile.
    return Census{contexts.app().count(),
                  contexts.game().count(),
                  contexts.gameState().count(),
                  contexts.input().count(),
                  contexts.audio().count(),
                  contexts.config().count(),
                  engine::TweenManager::Default().ActiveCount(),
                  static_cast<int>(harness.app().world().behaviourCount())};
}

// GoogleTest uses this to print both censuses when they differ; without it a failure would show
// only raw bytes.
std::ostream& operator<<(std::ostream& out, const Census& c) {
    return out << "app " << c.app << ", game " << c.game << ", gameState " << c.gameState << ", input "
               << c.input << ", audio " << c.audio << ", config " << c.config << ", tweens " << c.tweens
               << ", behaviours " << c.behaviours;
}

// The process id keeps test processes running side by side apart, and the name separates the
// folders within one process.
std::filesystem::path FreshFolder(const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("rollway-process-" + std::to_string(::getpid()) + "-" + name);
    // Process ids are reused, so a folder left by an aborted run could otherwise bring old
    // preferences into a run that must start fresh.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The shipped assets in a folder of their own, the board's look file replaced by the given text.
std::filesystem::path AssetsWithBoardLook(const std::string& name, const std::string& boardLook) {
    const std::filesystem::path assets = FreshFolder(name);
    std::filesystem::copy(ROLLWAY_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "config" / "BoardLook.json", std::ios::trunc) << boardLook;
    return assets;
}

// The colour the board's tray is drawn in, and the one the built-in look gives the run's theme.
engine::Color WellShown() {
    return BoardMeshes::WellMaterial()->color();
}
engine::Color BuiltInWell(Contexts& contexts) {
    return BoardLook::BuiltIn().PaletteFor(contexts.config().themeConfig().value->Id()).Well;
}

// A missing player entity counts as not ready, so this can be polled while the level is still
// being set up. A swipe is sent only once the player has a view and nothing is moving.
bool ReadyToSwipe(Contexts& contexts) {
    GameEntity* player = contexts.game().controlledByPlayerEntity();
    return player != nullptr && player->hasView() &&
           contexts.game().GetGroup(GameMatcher::Moving()).count() == 0;
}

}  // namespace

TEST(ProcessStateTest, SecondApplicationInTheProcessSeesNothingOfTheFirst) {
    const std::filesystem::path firstFolder = FreshFolder("first");
    const std::filesystem::path secondFolder = FreshFolder("second");
    // The first run draws its board in a look of its own; the second one's look file is broken.
    nlohmann::json changedLook = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config" / "BoardLook.json"));
    changedLook["GrooveWidth"] = 0.3;
    for (nlohmann::json& theme : changedLook["Themes"]) {
        theme["Well"] = "#FF00FF";
    }
    const std::filesystem::path firstAssets = AssetsWithBoardLook("first-assets", changedLook.dump());
    const std::filesystem::path secondAssets = AssetsWithBoardLook("second-assets", "{\"GrooveWidth\": ");
    const auto gameInitialized = [](AppHarness& harness) {
        return [&harness] { return harness.contexts().app().isGameInitialized(); };
    };
    Census firstAtGameStart;
    int firstGameStartFrame = -1;
    {
        AppHarness::Options options{firstFolder};
        options.assetsDir = firstAssets;
        AppHarness first(options);
        first.platform().identifier("com.example.first");
        first.Boot();
        firstGameStartFrame = first.StepUntil(gameInitialized(first));
        ASSERT_GT(firstGameStartFrame, 0);
        firstAtGameStart = Take(first);

        // The first level is won with one swipe to the right; its win is stored at once.
        first.contexts().gameState().isStartRound(true);
        ASSERT_GT(first.StepUntil([&] { return ReadyToSwipe(first.contexts()); }), 0);
        ASSERT_FLOAT_EQ(BoardLook::Current().GrooveWidth, 0.3f);
        ASSERT_EQ(WellShown(), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
        first.contexts().input().ReplaceInput(0.0f);
        ASSERT_GT(first.StepUntil([&] { return first.contexts().game().isLevelComplete(); }), 0);
        EXPECT_EQ(engine::Preferences::Current().GetInt(PreferenceKeys::HighestLevel), 1);
        // The win animation's delayed popup is still pending when the run ends.
        EXPECT_GT(engine::TweenManager::Default().ActiveCount(), 0);
    }

    // Between the runs every process-wide slot is back at its default.
    Contexts& between = Contexts::sharedInstance();
    EXPECT_EQ(between.app().count() + between.game().count() + between.gameState().count() +
                  between.input().count() + between.audio().count() + between.config().count(),
              0);
    EXPECT_EQ(engine::TweenManager::Default().ActiveCount(), 0);
    EXPECT_EQ(EngineWorld::Get(), nullptr);
    EXPECT_EQ(GameControllerBehaviour::Instance, nullptr);
    EXPECT_EQ(RandomService::App, nullptr);
    EXPECT_EQ(RandomService::View, nullptr);
    EXPECT_EQ(RandomService::Game, nullptr);
    EXPECT_EQ(TimeService::Instance, nullptr);
    EXPECT_EQ(TrackingService::Instance, nullptr);
    EXPECT_EQ(BoardLook::Current(), BoardLook::BuiltIn());
    EXPECT_EQ(engine::Sprites::Default().Find("Solid"), nullptr) << "the first run's sprites are gone";
    EXPECT_FALSE(engine::Preferences::Current().HasKey(PreferenceKeys::HighestLevel));
    EXPECT_NE(engine::Platform::Current().identifier(), "com.example.first");
    // The first run's store was closed with its progress in it.
    EXPECT_EQ(engine::SqlitePreferenceStore(firstFolder).GetInt(PreferenceKeys::HighestLevel), 1);

    {
        AppHarness::Options options{secondFolder};
        options.assetsDir = secondAssets;
        AppHarness second(options);
        second.Boot();
        EXPECT_EQ(second.StepUntil(gameInitialized(second)), firstGameStartFrame);
        EXPECT_EQ(Take(second), firstAtGameStart);
        EXPECT_EQ(engine::Platform::Current().identifier(), second.platform().identifier());
        EXPECT_TRUE(second.contexts().app().isFirstSession());
        second.contexts().gameState().isStartRound(true);
        ASSERT_GT(second.StepUntil([&] { return ReadyToSwipe(second.contexts()); }), 0);
        EXPECT_EQ(second.contexts().game().currentLevel().Value, 0);
        // Its broken look file leaves the board in the built-in look, not in the first run's.
        EXPECT_EQ(BoardLook::Current(), BoardLook::BuiltIn());
        EXPECT_EQ(WellShown(), BuiltInWell(second.contexts()));
        EXPECT_FALSE(engine::Preferences::Current().HasKey(PreferenceKeys::HighestLevel));
    }
    for (const std::filesystem::path& folder : {firstFolder, secondFolder, firstAssets, secondAssets}) {
        std::filesystem::remove_all(folder);
    }
}

namespace {

// The main menu of the run, once it is the top screen.
MainMenuView* ShownMainMenu(AppHarness& harness) {
    for (GameEntity* entity : harness.contexts().game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        // A loaded menu is not enough: it must have its view and be the top modal, so a menu
        // covered by another screen does not count as shown.
        if (entity->asset().Value == "MainMenu" && entity->hasView() && entity->isTopModal()) {
            // The cast gives null for a view of another type, which callers treat the same as a
            // menu that is not shown yet.
            return dynamic_cast<MainMenuView*>(entity->view().Value);
        }
    }
    return nullptr;
}

}  // namespace

// A run that showed its main menu and then a rewarded video over it (the test ad and the loading
// overlay): the next run's first main menu still appears at once, its play button live from the start.
TEST(ProcessStateTest, AfterARunWithItsMenuAndAnAdTheNextRunsFirstMenuAppearsAtOnce) {
    {
        AppHarness first;
        first.Boot();
        ASSERT_GT(first.StepUntil([&] { return ShownMainMenu(first) != nullptr; }), 0);
        ASSERT_GT(first.StepUntil([&] { return first.contexts().app().isRewardedVideoAvailable(); }), 0);
        bool rewarded = false;
        // The callback writes to a local through a reference, so the flag has to live until the
        // reward arrives; the wait below ensures that.
        AdService::Instance->ShowRewardedVideo(
            "Coins", [&](bool success) { rewarded = success; }, [] {});
        ASSERT_GT(first.StepUntil([&] { return rewarded; }), 0);
        first.Step(2);
    }
    AppHarness second;
    second.Boot();
    MainMenuView* menu = nullptr;
    // The predicate stores the menu it finds, so the pointer belongs to the frame on which
    // stepping stops. No further step may come before the checks below, because they judge that
    // very frame.
    ASSERT_GT(second.StepUntil([&] { return (menu = ShownMainMenu(second)) != nullptr; }), 0);
    ASSERT_NE(menu->uiScreen(), nullptr);
    EXPECT_FALSE(menu->uiScreen()->ShowTween().IsActive()) << "the first menu of a run does not slide in";
    engine::PointerEventData press;
    // The click is handed straight to the button and no frame runs afterwards, so the round has to
    // be requested within the click itself.
    menu->PlayButton->OnPointerClick(press);
    EXPECT_TRUE(second.contexts().gameState().isStartRound()) << "play answers on the frame the menu shows";
}
