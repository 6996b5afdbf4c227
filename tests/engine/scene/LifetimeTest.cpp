/*
 * Checks that a callback wrapped by Guarded runs while the owner behind its token lives and turns
 * into a silent no-op afterwards. The owner ends in three ways: by destruction, by End() from
 * within the callback, and as a destroyed behaviour.
 */
#include "engine/scene/Lifetime.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"

TEST(LifetimeTest, AGuardedCallbackRunsWithItsArgumentsOnlyWhileItsOwnerLives) {
    std::vector<int> calls;
    std::optional<engine::Lifetime> owner(std::in_place);
    std::function<void(int)> callback =
        engine::Guarded(owner->Token(), [&](int value) { calls.push_back(value); });

    callback(1);
    // The callback outlives its owner here; it was given only the token.
    owner.reset();
    callback(2);

    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(LifetimeTest, ACallbackThatEndsItsOwnerStopsTheCallsAfterIt) {
    engine::Lifetime owner;
    int calls = 0;
    std::function<void()> callback = engine::Guarded(owner.Token(), [&] {
        ++calls;
        // The running call still completes; only the next one is skipped.
        owner.End();
    });

    callback();
    callback();

    EXPECT_EQ(calls, 1);
}

namespace {

struct Owner : engine::Behaviour {};

}  // namespace

// A behaviour's alive token is the same kind: a callback guarded by it stops with the behaviour.
TEST(LifetimeTest, ACallbackGuardedByABehaviourStopsWhenTheBehaviourIsDestroyed) {
    engine::World world;
    Owner& owner = world.CreateObject("owner").AddComponent<Owner>();
    int calls = 0;
    std::function<void()> callback = engine::Guarded(owner.AliveToken(), [&] { ++calls; });

    callback();
    // The reference `owner` dangles from here on.
    world.DestroyImmediate(owner);
    callback();

    EXPECT_EQ(calls, 1);
}
