/*
 * Wins a level in a FlowWorld and follows what LevelCompleteSystem does at once and what it does
 * later. Progress and tracking calls are checked right after the system has run; the popup and the
 * vibration come only once the win delay of 1 second has passed on the shared tween manager, which
 * the tests move by hand. The remaining tests check that a lost level is not won and that a level
 * taken away takes its pending popup along.
 */
#include "gameplay/flow/LevelCompleteSystem.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/app/AppComponentsLookup.hpp"
#include "services/userdata/SavegameService.hpp"
#include "tests/gameplay/flow/FlowWorld.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelCompleteSystemTest : public ::testing::Test {
protected:
    // Level entity and index are in place before the flag goes up, so the single run finds a
    // complete state. No time passes here; a test that wants the popup has to advance the world
    // itself.
    void Complete(int level) {
        _level = _world.CreateLevelEntity();
        _world.contexts.game().ReplaceCurrentLevel(level);
        _world.contexts.game().isLevelComplete(true);
        _system.Execute();
    }

    FlowWorld _world{20, 1.0f, 0.8f};
    LevelCompleteSystem _system{_world.contexts};
    GameEntity* _level = nullptr;
};

struct ProgressCase {
    int level;
    int stored;
    int storedAfter;
};

class LevelCompleteProgressTest : public LevelCompleteSystemTest,
                                  public ::testing::WithParamInterface<ProgressCase> {};

// The highest level is stored before the win, because the system compares the completed level with
// it: 3 over a stored 3 gives 4, while 3 over a stored 10 changes nothing.
TEST_P(LevelCompleteProgressTest, ProgressMovesPastTheCompletedLevel) {
    SavegameService::HighestLevel(GetParam().stored);
    Complete(GetParam().level);

    EXPECT_EQ(SavegameService::HighestLevel(), GetParam().storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelCompleteProgressTest,
                         ::testing::Values(ProgressCase{0, 0, 1}, ProgressCase{3, 3, 4},
                                           // A replay of an earlier level leaves the progress alone.
                                           ProgressCase{3, 10, 10},
                                           // After the last level play starts over.
                                           ProgressCase{19, 19, 0},
                                           // A stored value naming no level counts as 0.
                                           ProgressCase{3, 500, 4}));

TEST_F(LevelCompleteSystemTest, PopupFollowsTheWinAnimationOnScaledTime) {
    Complete(3);
    EXPECT_THAT(_world.journal, ElementsAre("t.TrackLevelComplete(3)"));

    // Half speed: a second of real time is half a second of the win animation.
    engine::TweenManager::Default().Update(0.5f, 1.0f);
    // Scaled time is now 0.99 seconds, just short of the delay, although 1.49 seconds of real time
    // would be past it. The next 0.02 brings it to 1.01.
    _world.Advance(0.49f);
    EXPECT_THAT(_world.PopupRequests(), IsEmpty());

    _world.Advance(0.02f);
    EXPECT_THAT(_world.PopupRequests(), ElementsAre("LevelCompletePopup"));
    EXPECT_EQ(_world.AppEntitiesWith(AppComponentsLookup::TapticNotificationFeedback), 0);
}

TEST_F(LevelCompleteSystemTest, LastLevelReportsAllLevelsAndOpensItsOwnPopupWithAVibration) {
    // Index 19 is the last of the 20 levels.
    Complete(19);
    _world.Advance(1.01f);

    EXPECT_THAT(_world.journal, ElementsAre("t.TrackLevelComplete(19)", "t.TrackCompleteAllLevels(19)"));
    EXPECT_THAT(_world.PopupRequests(), ElementsAre("AllLevelCompletePopup"));
    EXPECT_EQ(_world.AppEntitiesWith(AppComponentsLookup::TapticNotificationFeedback), 1);
}

TEST_F(LevelCompleteSystemTest, LevelAlreadyLostIsNotWon) {
    SavegameService::HighestLevel(3);
    // The failed flag must be up before the win is handled, or the win would count.
    _world.contexts.game().isLevelFailed(true);
    Complete(3);
    _world.Advance(2.0f);

    EXPECT_EQ(SavegameService::HighestLevel(), 3);
    EXPECT_THAT(_world.journal, IsEmpty());
    EXPECT_THAT(_world.PopupRequests(), IsEmpty());
}

TEST_F(LevelCompleteSystemTest, PendingPopupDiesWithItsLevel) {
    Complete(19);
    _world.Advance(0.5f);
    // The player restarts before the popup: the level is cleaned up and the next one is built.
    _level->isDestroyed(true);
    _level->Destroy();
    // With a new level present, a popup tied to just any level rather than to its own would still
    // open at 1.5 seconds and be caught here.
    _world.CreateLevelEntity();
    _world.Advance(1.0f);

    EXPECT_THAT(_world.PopupRequests(), IsEmpty());
    EXPECT_EQ(_world.AppEntitiesWith(AppComponentsLookup::TapticNotificationFeedback), 0);
}

}  // namespace
