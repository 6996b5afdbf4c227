/*
 * Checks the undo button from two sides: when it is enabled as the undo stack and the level flags
 * change, and whether a pointer press on it raises an undo request. The fixture brings the bar to
 * its shown state and registers a counting listener on an entity of its own. The tests then
 * replace the stack with dummy snapshots and let frames run before they read the button or the
 * counter.
 */
#include "screens/hud/UndoView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/gamestate/IUndoState.hpp"
#include "screens/hud/BottomUiView.hpp"
#include "tests/screens/hud/BarButtonTestWorld.hpp"

namespace {

// Does nothing on undo, because the tests depend on how many moves the stack holds and not on
// their content.
struct NoState : IUndoState {
    void ApplyUndo() override {}
};

struct UndoRequests : IAnyApplyUndoListener {
    void OnAnyApplyUndo(GameEntity*) override { ++count; }
    int count = 0;
};

using Stack = std::vector<std::vector<std::shared_ptr<IUndoState>>>;

// The undo button of the real bottom bar, shown (at the first level with the bar), pressed through
// the pointer.
class UndoViewTest : public ::testing::Test {
protected:
    UndoViewTest() {
        ui.contexts().game().ReplaceCurrentLevel(ui.configs.GameConfig->MinLevelForSkip());
        // Runs 0.1 past the fade duration, so the bar's fade is over before a test looks at the
        // button.
        ui.Run(BottomUiView::kFadeDuration + 0.1);
        listener = ui.contexts().game().CreateEntity();
        listener->AddAnyApplyUndoListener(&requests);
    }
    bool Enabled() const { return bar.Enabled(); }
    // The outer vector has one entry per move, each with a single state. The shared pointer is
    // copied, so Snapshots(2) gives two moves that point to the same NoState.
    static Stack Snapshots(int count) {
        return Stack(static_cast<std::size_t>(count), {std::make_shared<NoState>()});
    }
    void Press() {
        const glm::vec2 at =
            undo->_button->gameObject().GetComponent<engine::RectTransform>()->WorldBounds().center();
        // Press and release fall in separate frames, and the further 0.05 seconds give the request
        // time to reach the listener and to end.
        ui.input->Press(at).NextFrame().Release(at).NextFrame();
        ui.Run(3.0 / 60.0);
    }

    BarButtonTestWorld<UndoView> bar;
    uitest::UiTestWorld& ui = bar.ui;
    UndoView* undo = bar.button;
    UndoRequests requests;
    GameEntity* listener = nullptr;
};

TEST_F(UndoViewTest, EnabledExactlyWhileAMoveIsRecordedInAnOpenLevel) {
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->gameObject().activeInHierarchy());
    EXPECT_FALSE(Enabled()) << "nothing recorded before the first move";
    GameContext& game = ui.contexts().game();
    GameStateContext& state = ui.contexts().gameState();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool enabled;
    };
    // The steps run in order on one world. The level change, the win and the loss leave the stack
    // itself alone, yet each must turn the button off while a move was recorded just before.
    const std::vector<Step> steps{
        {"a level starts with an empty stack", [&] { state.ReplaceUndoStack({}); }, false},
        {"one move recorded", [&] { state.ReplaceUndoStack(Snapshots(1)); }, true},
        {"two moves recorded", [&] { state.ReplaceUndoStack(Snapshots(2)); }, true},
        {"both taken back", [&] { state.ReplaceUndoStack({}); }, false},
        {"a move in the next level", [&] { state.ReplaceUndoStack(Snapshots(1)); }, true},
        {"the level changes", [&] { game.ReplaceCurrentLevel(game.currentLevel().Value + 1); }, false},
        {"a move again", [&] { state.ReplaceUndoStack(Snapshots(1)); }, true},
        {"the level is won", [&] { game.isLevelComplete(true); }, false},
        {"a move after a restart",
         [&] {
             game.isLevelComplete(false);
             state.ReplaceUndoStack(Snapshots(1));
         },
         true},
        {"the level is lost", [&] { game.isLevelFailed(true); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        ui.Tick();
        EXPECT_EQ(Enabled(), step.enabled) << step.what;
    }
}

TEST_F(UndoViewTest, APressAsksForAnUndoOnlyWhileEnabled) {
    ASSERT_NE(undo, nullptr);
    Press();
    EXPECT_EQ(requests.count, 0) << "a disabled button ignores the press";
    ui.contexts().gameState().ReplaceUndoStack(Snapshots(1));
    ui.Tick();
    Press();
    EXPECT_EQ(requests.count, 1);
    EXPECT_FALSE(ui.contexts().game().isApplyUndo()) << "the request lasts one frame";
}

}  // namespace
