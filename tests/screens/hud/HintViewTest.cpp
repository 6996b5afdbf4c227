/*
 * Puts a hint button through game-state changes in a BarButtonTestWorld and checks when it can be
 * used. One test walks a single world through a sequence of events, the other calls the tap
 * handler directly. Both tick the UI after a change and only then read the button.
 */
#include "screens/hud/HintView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/screens/hud/BarButtonTestWorld.hpp"

namespace {

class HintViewTest : public ::testing::Test {
protected:
    bool Enabled() const { return bar.Enabled(); }

    // Declared before the two references, which are bound to its members during construction.
    BarButtonTestWorld<HintView> bar;
    uitest::UiTestWorld& ui = bar.ui;
    HintView*& hint = bar.button;
};

struct Event {
    const char* what;
    std::function<void(GameContext&)> apply;
    bool enabled;
};

TEST_F(HintViewTest, TheButtonIsUsableWhileNoHintRunsAndTheLevelHasNotFailed) {
    ASSERT_NE(hint, nullptr);
    // The steps build on each other, so their order matters: none of them clears isLevelFailed,
    // yet replacing level 5 with 5 must enable the button again.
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
