#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/canvas/PointerEventData.hpp"
#include "engine/scene/World.hpp"
#include "model/contexts/DirectionExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/hud/GameUiView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "screens/popups/LevelFailPopupView.hpp"
#include "tests/integration/AppHarness.hpp"
#include "tests/integration/LevelPlay.hpp"
#include "ui/buttons/UiImageButton.hpp"

namespace {

// The fourth level: the player's marble between another marble and a goal, a second goal beyond that
// marble. Right then Left wins; Left alone sinks the player's marble with the other one still out.
constexpr int kLevel = 3;

// When the restart button is pressed, counted from the player's marble reaching its goal.
enum class PressAt { WhileItSinks, InTheDecidingFrame, AfterTheDecidingFrame };

struct RestartCase {
    std::string name;
    std::vector<HintDirection> swipes;
    PressAt press;
};

void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

class RestartAroundTheOutcomeTest : public ::testing::TestWithParam<RestartCase> {
protected:
    GameContext& game() { return harness.contexts().game(); }
    GameEntity& player() { return *game().controlledByPlayerEntity(); }
    bool Decided() { return game().isLevelComplete() || game().isLevelFailed(); }
    bool Ready() { return levelplay::LevelReady(harness.contexts(), kLevel) && !game().isLevelFailed(); }
    void Swipe(HintDirection direction) {
        harness.contexts().input().ReplaceInput(DirectionExtensions::SwipeAngle(direction));
        harness.Step();
    }
    bool PopupShown() {
        return levelplay::ShownPopup<LevelCompletePopupView>(harness.contexts(),
                                                             LevelCompletePopupView::AssetName) != nullptr ||
               levelplay::ShownPopup<LevelFailPopupView>(harness.contexts(), LevelFailPopupView::AssetName) !=
                   nullptr;
    }

    AppHarness harness;
};

// A restart pressed while the last roll's outcome is being decided leaves a level that plays: the level
// starts again without the old outcome, no end-of-level popup of the torn-down level follows, and a swipe
// moves the player's marble.
TEST_P(RestartAroundTheOutcomeTest, TheRestartedLevelPlays) {
    harness.Boot();
    ASSERT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameReady(); }), -1);
    harness.contexts().gameState().isStartRound(true);
    ASSERT_NE(
        harness.StepUntil([&] { return harness.app().world().FindObjectOfType<GameUiView>() != nullptr; }),
        -1);
    game().ReplaceStartLevel(kLevel);
    ASSERT_NE(harness.StepUntil([&] { return Ready(); }, 900), -1);
    GameUiView* bar = harness.app().world().FindObjectOfType<GameUiView>();
    ASSERT_NE(bar, nullptr);

    const std::vector<HintDirection>& swipes = GetParam().swipes;
    for (std::size_t i = 0; i + 1 < swipes.size(); ++i) {
        Swipe(swipes[i]);
        ASSERT_NE(harness.StepUntil([&] { return levelplay::Resting(harness.contexts()); }, 1800), -1);
    }
    Swipe(swipes.back());
    ASSERT_NE(harness.StepUntil([&] { return player().isBlockLeveCompleteDetection(); }, 1800), -1)
        << "the player's marble does not sink";
    switch (GetParam().press) {
        case PressAt::WhileItSinks:
            break;
        case PressAt::InTheDecidingFrame:
            // The sink ends after this frame's systems; the next frame decides the level.
            ASSERT_NE(harness.StepUntil([&] { return player().isReachedGoal(); }, 600), -1);
            ASSERT_FALSE(Decided());
            break;
        case PressAt::AfterTheDecidingFrame:
            ASSERT_NE(harness.StepUntil([&] { return Decided(); }, 600), -1);
            break;
    }
    engine::PointerEventData click;
    bar->RestartButton->OnPointerClick(click);

    // Past the end-of-level delays and a popup's entrance.
    for (int frame = 0; frame < 180; ++frame) {
        harness.Step();
        ASSERT_FALSE(PopupShown()) << "frame " << frame;
    }
    ASSERT_TRUE(Ready()) << "complete " << game().isLevelComplete() << ", failed " << game().isLevelFailed();
    GameEntity& marble = player();
    const glm::vec3 start = marble.view().Value->sceneObject().transform().position();
    Swipe(HintDirection::Left);
    harness.Step(5);
    EXPECT_NE(marble.view().Value->sceneObject().transform().position(), start);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, RestartAroundTheOutcomeTest,
    ::testing::Values(
        RestartCase{"WinWhileItSinks", {HintDirection::Right, HintDirection::Left}, PressAt::WhileItSinks},
        RestartCase{"WinInTheDecidingFrame",
                    {HintDirection::Right, HintDirection::Left},
                    PressAt::InTheDecidingFrame},
        RestartCase{"WinAfterTheDecidingFrame",
                    {HintDirection::Right, HintDirection::Left},
                    PressAt::AfterTheDecidingFrame},
        RestartCase{"LossWhileItSinks", {HintDirection::Left}, PressAt::WhileItSinks},
        RestartCase{"LossInTheDecidingFrame", {HintDirection::Left}, PressAt::InTheDecidingFrame},
        RestartCase{"LossAfterTheDecidingFrame", {HintDirection::Left}, PressAt::AfterTheDecidingFrame}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

}  // namespace
