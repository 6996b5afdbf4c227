#include "screens/hud/HintView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/gamestate/GameStateEventSystems.hpp"
#include "screens/hud/HudTemplates.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/buttons/UiInGameButton.hpp"
#include "ui/elements/UiElement.hpp"

namespace {

// The bottom bar on the test canvas; without an ad service a tap is answered at once, as a video that
// could not be shown.
class HintViewTest : public ::testing::Test {
protected:
    HintViewTest() {
        HudTemplates::Register(ui.world);
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<GameStateEventSystems>(ui.contexts());
        ui.Start();
        GameEntity* entity =
            ViewGameContextExtension::CreateCanvasView(ui.contexts().game(), "BottomUi", ui.canvasView, true);
        ui.Tick();
        hint = entity->view().Value->sceneObject().GetComponentInChildren<HintView>(true);
    }
    bool Enabled() { return hint->_button->IsInteractable && hint->_button->uiElement()->IsEnabled(); }

    uitest::UiTestWorld ui;
    HintView* hint = nullptr;
};

struct Event {
    const char* what;
    std::function<void(GameContext&)> apply;
    bool enabled;
};

TEST_F(HintViewTest, TheButtonIsUsableWhileNoHintRunsAndTheLevelHasNotFailed) {
    ASSERT_NE(hint, nullptr);
    const std::vector<Event> events{
        {"level start", [](GameContext& g) { g.ReplaceCurrentLevel(5); }, true},
        {"hint running", [](GameContext& g) { g.isShowHint(true); }, false},
        {"level cleaned up", [](GameContext& g) { g.isShowHint(false); }, true},
        {"level failed", [](GameContext& g) { g.isLevelFailed(true); }, false},
        {"next attempt", [](GameContext& g) { g.ReplaceCurrentLevel(5); }, true},
    };
    for (const Event& event : events) {
        event.apply(ui.contexts().game());
        ui.Tick();
        EXPECT_EQ(Enabled(), event.enabled) << event.what;
    }
}

TEST_F(HintViewTest, ATapWithoutAVideoUnlocksNothingAndEnablesTheButtonAgain) {
    ui.contexts().game().ReplaceCurrentLevel(5);
    ui.Tick();
    hint->HintLevel();
    ui.Tick();
    EXPECT_TRUE(Enabled());
    for (GameEntity* entity : ui.contexts().game().GetEntities()) {
        EXPECT_FALSE(entity->isActivateHint());
    }
}

}  // namespace
