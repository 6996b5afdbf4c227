/*
 * Loses a level in a FlowWorld and checks that LevelFailedSystem reports it at once, then asks for
 * the popup and the vibration after the fail delay of 0.8 seconds. The other tests take away one
 * condition each: the level was already won, the level is marked as destroyed, or the system
 * itself is gone before the delay ends.
 */
#include "gameplay/flow/LevelFailedSystem.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/app/AppComponentsLookup.hpp"
#include "tests/gameplay/flow/FlowWorld.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelFailedSystemTest : public ::testing::Test {
protected:
    void Fail(int level) {
        _level = _world.CreateLevelEntity();
        _world.contexts.game().ReplaceCurrentLevel(level);
        _world.contexts.game().isLevelFailed(true);
        _system.Execute();
    }

    FlowWorld _world{20, 1.0f, 0.8f};
    LevelFailedSystem _system{_world.contexts};
    GameEntity* _level = nullptr;
};

TEST_F(LevelFailedSystemTest, FailureIsReportedAndItsPopupFollowsTheFailAnimation) {
    Fail(6);
    EXPECT_THAT(_world.journal, ElementsAre("t.TrackLevelFail(6)"));

    _world.Advance(0.79f);
    EXPECT_THAT(_world.PopupRequests(), IsEmpty());
    // The steps add up to 0.81 seconds, so the delay of 0.8 ends between the two checks.
    _world.Advance(0.02f);
    EXPECT_THAT(_world.PopupRequests(), ElementsAre("LevelFailPopup"));
    EXPECT_EQ(_world.AppEntitiesWith(AppComponentsLookup::TapticImpactFeedback), 1);
}

TEST_F(LevelFailedSystemTest, LevelAlreadyWonIsNotLost) {
    _world.contexts.game().isLevelComplete(true);
    Fail(6);
    _world.Advance(2.0f);

    EXPECT_THAT(_world.journal, IsEmpty());
    EXPECT_THAT(_world.PopupRequests(), IsEmpty());
}

TEST_F(LevelFailedSystemTest, PendingPopupAndVibrationDieWithTheirLevel) {
    Fail(6);
    // The mark alone has to be enough: the entity itself still exists when the delay runs out.
    _level->isDestroyed(true);
    _world.Advance(2.0f);

    EXPECT_THAT(_world.PopupRequests(), IsEmpty());
    EXPECT_EQ(_world.AppEntitiesWith(AppComponentsLookup::TapticImpactFeedback), 0);
}

TEST(LevelFailedSystemLifetimeTest, PendingPopupDiesWithTheSystem) {
    FlowWorld world;
    world.CreateLevelEntity();
    {
        // The inner scope ends the system while its delay is pending; the world lives on, so time
        // can still pass.
        LevelFailedSystem system{world.contexts};
        world.contexts.game().isLevelFailed(true);
        system.Execute();
    }
    world.Advance(2.0f);

    EXPECT_THAT(world.PopupRequests(), IsEmpty());
}

}  // namespace
