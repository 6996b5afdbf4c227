/*
 * Lets the autoplay win levels in the complete game, with real window frames but no display or
 * sound. The fixture joins the application to a desktop loop, and Drive hooks the level chooser
 * and the autoplay to the end of each frame. The tests then step the loop until the game context
 * shows the outcome. A last test asks the autoplay for solutions directly, without stepping.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.hpp"
#include "app/StartAtLevel.hpp"
#include "app/startup/Application.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/scene/World.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels";

// An entity with the asset name is not enough: it must have its view, not be marked destroyed and
// be the top modal. A popup that is requested but not built yet, or covered by another, counts as
// not shown.
bool PopupShown(Contexts& contexts, const std::string& asset) {
    for (GameEntity* entity : contexts.game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == asset && !entity->isDestroyed() && entity->hasView() &&
            entity->isTopModal()) {
            return true;
        }
    }
    return false;
}

// The whole game in its window on SDL's offscreen driver with the software renderer, on a fixed-step
// clock, driven only by the autoplay's pointer events after every frame.
class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto platform = std::make_unique<engine::FakePlatform>();
        platform->countryCode("US");  // no consent popup in the way
        ApplicationOptions options;
        options.assetsDir = ROLLWAY_ASSETS_DIR;
        options.headless = true;  // no sound device
        options.seed = 1234;
        app = std::make_unique<Application>(options, std::move(platform));
        engine::DesktopOptions desktop;
        desktop.windowSize = {540, 960};
        desktop.fps = 60.0;
        desktop.softwareRenderer = true;
        // Unpaced, so frames are not held to real time and thousands of them can be stepped
        // quickly.
        desktop.paced = false;
        // The loop works on the application's world, so it is created after the application and
        // released before it in TearDown.
        loop = engine::DesktopLoop::Create(app->world(), desktop);
        ASSERT_NE(loop, nullptr);
        app->Boot();
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp failed, and then there is no loop to
        // stop.
        if (loop != nullptr) {
            loop->RequestQuit();
            loop->Run();
        }
        loop.reset();
        app.reset();
    }
    Contexts& contexts() const { return app->contexts(); }
    const std::vector<std::string>& levels() const { return app->configs().GameConfig->Levels(); }
    void Drive(Autoplay& autoplay, StartAtLevel* startAt) {
        // The order matters: the application finishes its frame, then the chosen level is applied,
        // and the autoplay acts last on the resulting state. A null startAt leaves the choice of
        // level to the game.
        loop->afterFrame([this, &autoplay, startAt] {
            app->AfterFrame();
            if (startAt != nullptr) {
                startAt->AfterFrame(contexts());
            }
            autoplay.AfterFrame(contexts());
        });
    }
    template <class Condition>
    bool StepUntil(Condition condition, int limit) {
        // The limit counts frames, so 3600 is a minute at 60 frames per second. False means either
        // that the loop ended or that the limit ran out.
        for (int i = 0; i < limit; ++i) {
            if (!loop->Step()) {
                return false;
            }
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<Application> app;
    std::unique_ptr<engine::DesktopLoop> loop;
};

TEST_F(AutoplayTest, PressesPlayAndWinsTheChosenLevelWithItsStoredSolution) {
    Autoplay autoplay(app->world(), kLevels, levels());
    StartAtLevel startAt(4);
    Drive(autoplay, &startAt);
    GameContext& game = contexts().game();
    // A lost level also ends the wait, so it fails at the next check instead of running through
    // all 3600 frames.
    ASSERT_TRUE(StepUntil([&] { return game.isLevelComplete() || game.isLevelFailed(); }, 3600))
        << "no level was decided";
    EXPECT_TRUE(game.isLevelComplete());
    EXPECT_EQ(game.currentLevel().Value, 4);
    // The popup is the watcher's: it stays until someone continues.
    ASSERT_TRUE(StepUntil([&] { return PopupShown(contexts(), LevelCompletePopupView::AssetName); }, 600));
    // The condition never holds, so this simply runs 300 more frames, five seconds of game time,
    // and its result is of no interest.
    StepUntil([] { return false; }, 300);
    EXPECT_TRUE(PopupShown(contexts(), LevelCompletePopupView::AssetName));
    EXPECT_EQ(game.currentLevel().Value, 4);
}

TEST_F(AutoplayTest, WithoutAChosenLevelPlaysTheSavedOne) {
    Autoplay autoplay(app->world(), kLevels, levels());
    Drive(autoplay, nullptr);
    GameContext& game = contexts().game();
    ASSERT_TRUE(StepUntil([&] { return game.isLevelComplete(); }, 3600));
    // Nothing has been saved in this run, so play begins at the first level, index 0.
    EXPECT_EQ(game.currentLevel().Value, 0);
}

TEST_F(AutoplayTest, KnowsNoMovesForALevelItCannotRead) {
    // Index 0 has a level file and index 1 names one that does not exist, while -1 and 2 lie
    // outside the list on either side. All but the first must give an empty solution instead of an
    // error.
    std::vector<std::string> names{"Level1", "NoSuchLevel"};
    Autoplay autoplay(app->world(), kLevels, names);
    EXPECT_FALSE(autoplay.SolutionOf(0).empty());
    for (int level : {-1, 1, 2}) {
        EXPECT_TRUE(autoplay.SolutionOf(level).empty()) << level;
    }
}

}  // namespace
