/*
 * Checks when the bottom bar is shown: from the configured level on, and again after a short
 * pause. The fixture registers the templates and systems, starts the world, creates the BottomUi
 * view and ticks once before it takes the bar from the entity; the tests then change a context,
 * let time run and read the bar's alpha and its buttons.
 */
#include "screens/hud/BottomUiView.hpp"

#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.hpp"
#include "model/gamestate/GameStateEventSystems.hpp"
#include "screens/hud/BottomUiButton.hpp"
#include "screens/hud/HudTemplates.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"

namespace {

// The real bottom bar on the test canvas, at the shipped MinLevelForSkip.
class BottomUiViewTest : public ::testing::Test {
protected:
    BottomUiViewTest() {
        HudTemplates::Register(ui.world, ui.contexts());
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<GameStateEventSystems>(ui.contexts());
        ui.Start();
        entity =
            ViewGameContextExtension::CreateCanvasView(ui.contexts().game(), "BottomUi", ui.canvasView, true);
        ui.Tick();
        bar = dynamic_cast<BottomUiView*>(entity->view().Value);
    }
    int MinLevel() { return ui.configs.GameConfig->MinLevelForSkip(); }
    void Level(int level) {
        ui.contexts().game().ReplaceCurrentLevel(level);
        ui.Tick();
    }
    // Looks at a button's own active flag, not at its parents, and stops at the first one that is
    // off; false therefore means at least one is off, not that all are.
    bool ButtonsActive() {
        for (BottomUiButton* button : bar->_bottomUiButtons) {
            if (!button->gameObject().activeSelf()) {
                return false;
            }
        }
        return true;
    }

    uitest::UiTestWorld ui;
    GameEntity* entity = nullptr;
    BottomUiView* bar = nullptr;
};

TEST_F(BottomUiViewTest, ShownFromTheConfiguredLevelOn) {
    ASSERT_NE(bar, nullptr);
    for (int level : {0, MinLevel() - 1, MinLevel(), MinLevel() + 4}) {
        SCOPED_TRACE(level);
        Level(level);
        // Runs past the fade's end, so the alpha has settled and can be compared exactly.
        ui.Run(BottomUiView::kFadeDuration + 0.1);
        const bool shown = level >= MinLevel();
        EXPECT_EQ(bar->_fadeGroup->alpha(), shown ? 1.0f : 0.0f);
        EXPECT_EQ(ButtonsActive(), shown);
    }
}

TEST_F(BottomUiViewTest, AQuickPauseAndPlayLeavesTheBarVisibleWithLiveButtons) {
    Level(MinLevel());
    ui.Run(BottomUiView::kFadeDuration + 0.1);
    ui.contexts().gameState().isPause(true);
    ui.Run(0.1);
    ui.contexts().gameState().isPause(false);
    // Long enough for a full hide and a full show one after the other, so a late effect of the
    // interrupted hide would be seen.
    ui.Run(BottomUiView::kFadeDuration * 2.0 + 0.1);
    EXPECT_FLOAT_EQ(bar->_fadeGroup->alpha(), 1.0f);
    EXPECT_TRUE(ButtonsActive()) << "the old hide must not switch the buttons off when it would have ended";
}

}  // namespace
