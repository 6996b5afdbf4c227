/*
 * Checks that a failed level disables the skip button and that replacing the current level, even
 * with the same index 4, enables it again after a tick.
 */
#include "screens/hud/SkipLevelView.hpp"

#include <gtest/gtest.h>

#include "tests/screens/hud/BarButtonTestWorld.hpp"

namespace {

TEST(SkipLevelViewTest, AFailedLevelDisablesTheButtonUntilTheLevelChanges) {
    BarButtonTestWorld<SkipLevelView> bar;
    ASSERT_NE(bar.button, nullptr);
    GameContext& game = bar.ui.contexts().game();
    game.ReplaceCurrentLevel(4);
    bar.ui.Tick();
    EXPECT_TRUE(bar.Enabled());
    game.isLevelFailed(true);
    bar.ui.Tick();
    EXPECT_FALSE(bar.Enabled());
    game.ReplaceCurrentLevel(4);
    bar.ui.Tick();
    EXPECT_TRUE(bar.Enabled());
}

}  // namespace
