/*
 * Checks that the top bar's level label shows the current level counted from one, in a localized
 * pattern, whether the bar is built before the level is set or after. The fixture sets up systems
 * and texts; Open builds the bar, which appears once a round starts.
 */
#include "screens/hud/CurrentLevelView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/app/Localization.hpp"
#include "model/gamestate/GameStateEventSystems.hpp"
#include "screens/hud/HudTemplates.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

// The level label of the real top bar, with a pattern that uses its placeholder twice.
class CurrentLevelViewTest : public ::testing::Test {
protected:
    CurrentLevelViewTest() {
        HudTemplates::Register(ui.world, ui.contexts());
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<GameStateEventSystems>(ui.contexts());
        ui.Start();
        ui.contexts().app().ReplaceLocalization(texts.get());
    }
    // Separate from the constructor so that a test can set a level before the bar is built.
    void Open() {
        GameEntity* entity =
            ViewGameContextExtension::CreateCanvasView(ui.contexts().game(), "GameUi", ui.canvasView, true);
        ui.Tick();
        // The true includes inactive objects, needed because the bar is still hidden until the
        // round starts.
        label = entity->view().Value->sceneObject().GetComponentInChildren<CurrentLevelView>(true);
    }
    std::string Shown() const { return label->_levelText->Text(); }

    // Owns the texts, of which the app context is handed a raw pointer; declared before ui, so
    // they are destroyed after it.
    std::unique_ptr<Localization> texts =
        std::make_unique<Localization>("GameMenu.Level = Stage ${level} (${level})\n", "");
    uitest::UiTestWorld ui;
    CurrentLevelView* label = nullptr;
};

TEST_F(CurrentLevelViewTest, ShowsTheCurrentLevelCountedFromOne) {
    Open();
    ASSERT_NE(label, nullptr);
    ui.contexts().gameState().isRoundStarted(true);
    ui.Tick();
    struct Case {
        int level;
        const char* shown;
    };
    // Index 9 crosses to two digits, and 3 after it checks that a shorter text replaces a longer
    // one.
    for (const Case& c :
         {Case{0, "Stage 1 (1)"}, Case{8, "Stage 9 (9)"}, Case{9, "Stage 10 (10)"}, Case{3, "Stage 4 (4)"}}) {
        ui.contexts().game().ReplaceCurrentLevel(c.level);
        ui.Tick();
        EXPECT_EQ(Shown(), c.shown) << "level index " << c.level;
    }
    EXPECT_TRUE(label->_levelText->gameObject().activeInHierarchy());
    EXPECT_FALSE(label->_bonusText->gameObject().activeSelf()) << "no bonus level: the number shows";
}

TEST_F(CurrentLevelViewTest, ABarBuiltDuringALevelShowsThatLevelWhenItAppears) {
    ui.contexts().game().ReplaceCurrentLevel(6);
    ui.Tick();
    Open();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->gameObject().activeInHierarchy()) << "the bar waits for the round";
    ui.contexts().gameState().isRoundStarted(true);
    ui.Tick();
    EXPECT_TRUE(label->gameObject().activeInHierarchy());
    EXPECT_EQ(Shown(), "Stage 7 (7)");
}

}  // namespace
