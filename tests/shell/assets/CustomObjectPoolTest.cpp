/*
 * Hands out integers numbered in order of creation, so the log of reset calls shows exactly which
 * object each event concerned and in what order.
 */
#include "shell/assets/CustomObjectPool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/assets/Res.hpp"

TEST(CustomObjectPoolTest, TellsTheResetAboutEveryHandOutAndReturn) {
    int made = 0;
    std::vector<std::string> calls;
    CustomObjectPool<int> pool(
        [&] { return ++made; },
        [&](int& object, bool out) { calls.push_back(std::to_string(object) + (out ? "+" : "-")); });
    int a = pool.Get();
    int b = pool.Get();
    pool.Push(a);
    EXPECT_EQ(pool.handedOutCount(), 1);
    pool.PushAll();
    EXPECT_EQ(pool.handedOutCount(), 0);
    // PushAll logs only "2-", because 1 was already back; 2 is therefore the last return and comes
    // out again.
    EXPECT_EQ(pool.Get(), b);  // the last one returned comes out first
    EXPECT_EQ(calls, (std::vector<std::string>{"1+", "2+", "1-", "2-", "2+"}));
}

TEST(ResTest, ConstantsAreSpelledAsTheirAssets) {
    EXPECT_STREQ(Res::MainMenu, "MainMenu");
    EXPECT_STREQ(Res::level2, "level2");
    EXPECT_STREQ(Res::Level119, "Level119");
    EXPECT_STREQ(Res::BonusLevel20, "BonusLevel20");
}
