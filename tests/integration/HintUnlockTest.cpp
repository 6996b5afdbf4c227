/*
 * Checks how a level's hint becomes available: free on the first level, or unlocked by a rewarded
 * video and used up by winning. The tests boot the application in a harness, start the round and
 * wait for a level to rest before acting. They compare the hint in the game context with the level
 * file's stored solution, and the unlock with the LevelHint entry in the preferences.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/canvas/PointerEventData.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/tutorial/TutorialView.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/DirectionExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/hud/HintView.hpp"
#include "tests/integration/AppHarness.hpp"
#include "ui/buttons/UiInGameButton.hpp"

namespace {

// Each test gets a fresh fixture and so its own harness. The test has to call Boot itself before
// using the other helpers.
class HintUnlockTest : public ::testing::Test {
protected:
    GameContext& game() { return harness.contexts().game(); }
    // The current level is checked for presence before its value is read. Moving marbles make the
    // level not ready, so a swipe starts from a still board.
    bool LevelReady(int level) {
        GameEntity* player = game().controlledByPlayerEntity();
        return game().hasCurrentLevel() && game().currentLevel().Value == level && player != nullptr &&
               player->hasView() && game().GetGroup(GameMatcher::Moving()).count() == 0;
    }
    // A file that does not read fails the test softly and gives an empty list, because ASSERT
    // cannot be used in a function that returns a value. Callers therefore assert the size before
    // they index.
    std::vector<HintDirection> Solution(int level) {
        const std::string name =
            harness.app().configs().GameConfig->Levels().at(static_cast<std::size_t>(level));
        auto file =
            LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / (name + ".json"));
        EXPECT_TRUE(file) << name;
        return file ? file.value().hintDirections : std::vector<HintDirection>{};
    }
    // One frame takes the input in before the wait for rest begins; StepUntil gives -1 when the
    // limit runs out. A failed ASSERT leaves only this helper, and the test body goes on.
    void Swipe(HintDirection direction) {
        harness.contexts().input().ReplaceInput(DirectionExtensions::SwipeAngle(direction));
        harness.Step();
        ASSERT_NE(
            harness.StepUntil([&] { return game().GetGroup(GameMatcher::Moving()).count() == 0; }, 1800), -1);
    }
    // The result is dereferenced unchecked, so the tutorial view must already exist in the world.
    TutorialView& Hand() { return *harness.app().world().FindObjectOfType<TutorialView>(true); }

    AppHarness harness;
};

TEST_F(HintUnlockTest, TheFirstLevelShowsItsHintForFreeAndTheHandFollowsIt) {
    harness.Boot();
    ASSERT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameInitialized(); }), -1);
    harness.contexts().gameState().isStartRound(true);
    // Waits for the drag component as well as the resting level, since the hint checks below
    // depend on the tutorial being set up.
    ASSERT_NE(harness.StepUntil([&] { return LevelReady(0) && game().hasTutorialDrag(); }, 900), -1);
    const std::vector<HintDirection> solution = Solution(0);
    ASSERT_GE(solution.size(), 1u);
    EXPECT_TRUE(game().isShowHint());
    EXPECT_EQ(game().hint().Value, solution[0]);
    EXPECT_FALSE(engine::Preferences::Current().HasKey("LevelHint0")) << "free without a stored unlock";
    // The first loop waits a second, then the hand fades in on the board.
    harness.Step(90);
    EXPECT_TRUE(Hand().visible());
    EXPECT_TRUE(Hand().gameObject().activeInHierarchy());
    EXPECT_GT(Hand()._hand->alpha(), 0.0f);
}

TEST_F(HintUnlockTest, ARewardedVideoUnlocksTheHintAndRestartsTheLevelWithIt) {
    harness.Boot();
    ASSERT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameInitialized(); }), -1);
    harness.contexts().gameState().isStartRound(true);
    ASSERT_NE(harness.StepUntil([&] { return LevelReady(0); }, 900), -1);
    const int level = harness.app().configs().GameConfig->MaxTutorialLevel();
    // Asks for the level directly with a start request, instead of winning the levels before it.
    game().CreateEntity()->AddStartLevel(level);
    ASSERT_NE(harness.StepUntil([&] { return LevelReady(level); }, 900), -1);
    // The video must be available before the hint button is tapped, as the unlock depends on it.
    ASSERT_NE(harness.StepUntil([&] { return harness.contexts().app().isRewardedVideoAvailable(); }), -1);
    EXPECT_FALSE(game().isShowHint()) << "the first paid level has no hint of its own";

    const std::vector<HintDirection> solution = Solution(level);
    // Two moves at least, so that the single swipe below does not already play the whole solution.
    ASSERT_GE(solution.size(), 2u);
    Swipe(solution[0]);
    // The one entry proves that the move was recorded, which gives the empty undo stack checked
    // later its meaning: the level was really restarted.
    ASSERT_EQ(harness.contexts().gameState().undoStack().Value.size(), 1u);

    HintView* button = harness.app().world().FindObjectOfType<HintView>();
    ASSERT_NE(button, nullptr);
    engine::PointerEventData tap;
    button->_button->OnPointerClick(tap);
    // The headless network closes its test video on its own clock, with the reward.
    ASSERT_NE(harness.StepUntil([&] { return game().isShowHint() && LevelReady(level); }, 1800), -1);
    EXPECT_EQ(engine::Preferences::Current().GetInt("LevelHint" + std::to_string(level)), 1);
    EXPECT_TRUE(harness.contexts().gameState().undoStack().Value.empty()) << "the level started over";
    EXPECT_EQ(game().hint().Value, solution[0]);
    EXPECT_EQ(game().GetGroup(GameMatcher::ActivateHint()).count(), 0) << "the unlock request is consumed";
    EXPECT_FALSE(button->_button->IsInteractable) << "no second unlock while the hint runs";

    // The whole solution is played again from its first move, as the restart took back the swipe
    // made earlier.
    for (HintDirection direction : solution) {
        Swipe(direction);
    }
    ASSERT_NE(harness.StepUntil([&] { return game().isLevelComplete(); }, 120), -1);
    harness.Step();
    // The default of -1 tells a missing entry from a stored 0: the entry must still be there, set
    // back to 0.
    EXPECT_EQ(engine::Preferences::Current().GetInt("LevelHint" + std::to_string(level), -1), 0)
        << "completing the level uses the bought hint up";
    EXPECT_FALSE(game().hasTutorialDrag());
}

}  // namespace
