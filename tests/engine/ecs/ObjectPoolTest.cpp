/*
 * Checks that an ObjectPool works as a stack, resetting objects as they are pushed and calling its
 * factory only when it has none to give.
 */
#include "engine/ecs/ObjectPool.hpp"

#include <gtest/gtest.h>

#include <memory>

TEST(ObjectPoolTest, HandsOutTheLastReturnedObjectAndMakesNewOnesWhenEmpty) {
    int made = 0;
    int resets = 0;
    engine::ObjectPool<std::unique_ptr<int>> pool([&] { return std::make_unique<int>(++made); },
                                                  [&](std::unique_ptr<int>&) { ++resets; });
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(made, 2);
    int* first = a.get();
    pool.Push(std::move(b));
    pool.Push(std::move(a));
    EXPECT_EQ(resets, 2);
    // The object from a went in last, so it comes out first and the one from b stays behind.
    EXPECT_EQ(pool.Get().get(), first);
    EXPECT_EQ(pool.count(), 1);
}
