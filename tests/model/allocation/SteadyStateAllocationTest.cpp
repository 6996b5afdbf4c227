/*
 * Drives 1000 frames of flag toggles and component replacements through the game event systems and
 * requires that, after a warm-up, none of them allocates memory.
 */
#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "model/game/GameEventSystems.hpp"
#include "tests/engine/window/CountingAllocator.hpp"

namespace {

struct Listener : IAnyMovingListener, IChangeAngleListener {
    int calls = 0;
    void OnAnyMoving(GameEntity*) override { ++calls; }
    void OnChangeAngle(GameEntity*, float) override { ++calls; }
};

}  // namespace

TEST(SteadyStateAllocationTest, TogglingAFlagAndReplacingAPooledComponentAllocateNothing) {
    Contexts contexts;
    GameEventSystems events(contexts);
    Listener listener;
    contexts.game().CreateEntity()->AddAnyMovingListener(&listener);
    GameEntity* marble = contexts.game().CreateEntity();
    marble->AddChangeAngleListener(&listener);
    auto frame = [&](int i) {
        // Set on even frames and removed on odd ones, so the flag changes every time.
        marble->isMoving(i % 2 == 0);
        marble->ReplaceChangeAngle(static_cast<float>(i));
        events.Execute();
    };
    for (int i = 0; i < 8; ++i) {
        frame(i);  // warm-up: pools, buffers and collectors reach their working size
    }
    engine::CountingAllocator::Start();
    for (int i = 0; i < 1000; ++i) {
        frame(i);
    }
    EXPECT_EQ(engine::CountingAllocator::Stop(), 0);
    // Shows that events really reached the listener, since frames that deliver nothing could pass
    // the allocation count as well. Warm-up calls are included.
    EXPECT_GT(listener.calls, 1000);
}
