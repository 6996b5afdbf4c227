#include "screens/hud/SkipLevelView.hpp"

#include <gtest/gtest.h>

#include "model/gamestate/GameStateEventSystems.hpp"
#include "screens/hud/HudTemplates.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/buttons/UiInGameButton.hpp"
#include "ui/elements/UiElement.hpp"

namespace {

// Without an ad service the skip is answered at once, as a video that could not be shown.
class SkipLevelViewTest : public ::testing::Test {
protected:
    SkipLevelViewTest() {
        HudTemplates::Register(ui.world);
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<GameStateEventSystems>(ui.contexts());
        ui.Start();
        GameEntity* entity =
            ViewGameContextExtension::CreateCanvasView(ui.contexts().game(), "BottomUi", ui.canvasView, true);
        ui.Tick();
        skip = entity->view().Value->sceneObject().GetComponentInChildren<SkipLevelView>(true);
    }
    bool Enabled() { return skip->_button->IsInteractable && skip->_button->uiElement()->IsEnabled(); }

    uitest::UiTestWorld ui;
    SkipLevelView* skip = nullptr;
};

TEST_F(SkipLevelViewTest, AFailedLevelDisablesTheButtonUntilTheLevelChanges) {
    ASSERT_NE(skip, nullptr);
    ui.contexts().game().ReplaceCurrentLevel(4);
    ui.Tick();
    EXPECT_TRUE(Enabled());
    ui.contexts().game().isLevelFailed(true);
    ui.Tick();
    EXPECT_FALSE(Enabled());
    ui.contexts().game().ReplaceCurrentLevel(4);
    ui.Tick();
    EXPECT_TRUE(Enabled());
}

}  // namespace
