/*
 * Checks what a handle reports about a live tween, and that calls through a handle without one do
 * nothing. UseEverything makes the same long list of calls on a handle that never had a tween, one
 * whose tween has finished and one whose manager is destroyed. The other tests keep a finished
 * tween for a restart and read its times and loop counts.
 */
#include "engine/tween/TweenHandle.hpp"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

// Calls every operation of a handle; none may reach a tween that is gone.
void UseEverything(TweenHandle& handle) {
    // The setters are chained, so each must return a usable handle even without a tween. The FAIL
    // callbacks catch a start or completion set off by the calls further down.
    handle.SetEase(Ease::InBack)
        .SetDelay(1.0f)
        .SetLoops(3, LoopType::Yoyo)
        .SetUpdate(true)
        .SetRelative()
        .From()
        .SetAutoKill(false)
        .SetTarget(&handle)
        .SetLink(std::weak_ptr<const void>())
        .OnStart([] { FAIL(); })
        .OnComplete([] { FAIL(); });
    handle.Goto(0.5f, true);
    handle.Pause();
    handle.Play();
    handle.Restart();
    handle.Complete();
    handle.Kill(true);
    // Without a tween the queries answer false or zero.
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_FALSE(handle.IsComplete());
    EXPECT_EQ(handle.Elapsed(), 0.0f);
    EXPECT_EQ(handle.Duration(), 0.0f);
    EXPECT_EQ(handle.CompletedLoops(), 0);
}

TEST(TweenHandleTest, EmptyHandleIgnoresEveryCall) {
    TweenHandle handle;
    UseEverything(handle);
}

TEST(TweenHandleTest, HandleOfAFinishedTweenIgnoresEveryCall) {
    TweenManager manager;
    int sets = 0;
    TweenHandle handle = manager.To<float>([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 0.5f);
    manager.Update(1.0f, 1.0f);
    // Taken before the calls, so a write caused by Goto, Restart, Complete or the later update
    // shows as a difference.
    const int setsWhenDone = sets;
    UseEverything(handle);
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(sets, setsWhenDone);
}

TEST(TweenHandleTest, HandleOutlivingItsManagerIsSafe) {
    TweenHandle handle;
    {
        TweenManager manager;
        // The tween is unfinished when the block ends, so here it is the manager's destruction
        // that leaves the handle without one.
        handle = manager.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    }
    UseEverything(handle);
}

TEST(TweenHandleTest, KeptTweenReportsCompletionAndCanRestart) {
    TweenManager manager;
    float value = 0.0f;
    TweenHandle handle =
        manager.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetAutoKill(false);
    manager.Update(1.0f, 1.0f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_TRUE(handle.IsComplete());
    EXPECT_FALSE(handle.IsPlaying());
    // Restart puts the start value back at once: no Update runs before the value is read.
    handle.Restart();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(handle.IsPlaying());
}

TEST(TweenHandleTest, ReportsElapsedDurationAndLoops) {
    TweenManager manager;
    TweenHandle handle =
        manager.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.5f).SetLoops(3).SetDelay(1.0f);
    // One second of the 1.75 is delay, which leaves 0.75 of play: a full loop of 0.5 and 0.25 of
    // the next. Elapsed leaves the delay out, and passing false narrows it to the current loop.
    manager.Update(1.75f, 1.75f);
    EXPECT_FLOAT_EQ(handle.Elapsed(), 0.75f);
    EXPECT_FLOAT_EQ(handle.Elapsed(false), 0.25f);
    // Three loops of 0.5 make 1.5; the delay is not counted here either.
    EXPECT_FLOAT_EQ(handle.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(handle.Duration(false), 0.5f);
    EXPECT_EQ(handle.CompletedLoops(), 1);
    // Changing the loop count of a running tween takes effect at once, and -1 loops without end,
    // so the total duration is infinite.
    handle.SetLoops(-1);
    EXPECT_TRUE(std::isinf(handle.Duration()));
}

}  // namespace
}  // namespace engine
