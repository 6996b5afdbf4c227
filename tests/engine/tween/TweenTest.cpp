/*
 * Follows single tweens through their life: delay, start, steps, loops, completion and kill,
 * together with the calls that interrupt them. Make builds a tween on the fixture's `value`,
 * Advance feeds the manager equal steps, and Log gives callbacks that append a word to `log`, so a
 * test can compare both the value and the order of events. The later tests call back into the
 * tween, or into its neighbours, from inside a running update, where the order of effects matters
 * most.
 */
#include "engine/tween/Tween.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

// One float driven from 0 towards 10 over one second, linear unless a test says otherwise.
class TweenTest : public testing::Test {
protected:
    // The accessors capture the fixture, so the start value is whatever `value` holds when the
    // tween starts, not when it is made.
    TweenHandle Make(float end = 10.0f, float duration = 1.0f) {
        return manager.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Rounds up to whole steps. The default step of 0.25 is exact in binary, so Advance(0.5) makes
    // exactly two updates with no stray third one from rounding.
    void Advance(float seconds, float step = 0.25f) {
        for (float done = 0.0f; done < seconds; done += step) {
            manager.Update(step, step);
        }
    }
    // The closure keeps its own copy of the word, since it runs long after the argument is gone.
    std::function<void()> Log(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    TweenManager manager;
    float value = 0.0f;
    std::vector<std::string> log;
};

TEST_F(TweenTest, ReachesEndValueExactlyAndFiresCallbacksInOrder) {
    TweenHandle tween = Make(0.7f, 0.3f)
                            .OnStart(Log("start"))
                            .OnPlay(Log("play"))
                            .OnUpdate(Log("update"))
                            .OnStepComplete(Log("step"))
                            .OnComplete(Log("complete"))
                            .OnKill(Log("kill"));
    manager.Update(0.1f, 0.1f);
    // Brings the time to 0.35, past the duration of 0.3. The value still has to equal 0.7f
    // exactly, so the end is set as given and not overshot. This update adds the second "update"
    // to the log, then "step", "complete" and "kill" in that order.
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start", "play", "update", "update", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UsesTheManagersDefaultEaseWhenNoneIsSet) {
    float outQuad = 0.0f;
    float inQuad = 0.0f;
    manager.To<float>([] { return 0.0f; }, [&](float v) { outQuad = v; }, 1.0f, 1.0f);
    // Changed before either tween has run, yet the first keeps OutQuad, so the default is taken
    // when a tween is made. Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad 0.5 * 0.5 =
    // 0.25.
    manager.defaultEase(Ease::InQuad);
    manager.To<float>([] { return 0.0f; }, [&](float v) { inQuad = v; }, 1.0f, 1.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(outQuad, 0.75f);
    EXPECT_FLOAT_EQ(inQuad, 0.25f);
}

TEST_F(TweenTest, DelayLeavesTheValueAloneAndTheStartIsTakenWhenItEnds) {
    Make().SetDelay(1.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(value, 0.0f);
    value = 5.0f;  // moved by someone else while waiting
    // The time is now 1.25 seconds. The 0.25 beyond the delay is not lost but moves the tween
    // within this same update.
    manager.Update(0.75f, 0.75f);
    EXPECT_FLOAT_EQ(value, 6.25f);  // a quarter of the way from 5 to 10
}

// `time` is the total time played over the loops, each one second long, and `expected` the value
// then. A loop count of -1 repeats without end.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float time;
    float expected;
    bool active;
};

class TweenLoopTest : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueFollowsTheLoopType) {
    const LoopCase& c = GetParam();
    TweenHandle tween = Make().SetLoops(c.loops, c.type);
    Advance(c.time);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(tween.IsActive(), c.active);
}

// Incremental starts each loop where the last one ended: two whole loops give 20 and half of the
// third adds 5, so 25 at 2.5 seconds. Yoyo at 1.25 is a quarter of the way back from 10, so 7.5.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    testing::Values(LoopCase{"RestartJumpsBack", LoopType::Restart, 2, 1.5f, 5.0f, true},
                    LoopCase{"RestartEndsOnEnd", LoopType::Restart, 2, 2.0f, 10.0f, false},
                    LoopCase{"YoyoComesBack", LoopType::Yoyo, 2, 1.25f, 7.5f, true},
                    LoopCase{"YoyoEvenLoopsEndOnStart", LoopType::Yoyo, 2, 2.0f, 0.0f, false},
                    LoopCase{"YoyoOddLoopsEndOnEnd", LoopType::Yoyo, 3, 3.0f, 10.0f, false},
                    LoopCase{"IncrementalKeepsGoing", LoopType::Incremental, 3, 2.5f, 25.0f, true},
                    LoopCase{"EndlessRestartNeverEnds", LoopType::Restart, -1, 5.25f, 2.5f, true}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EveryLoopStepCompletesEvenWhenOneFrameSpansSeveral) {
    int steps = 0;
    int completes = 0;
    Make(10.0f, 0.1f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // One update of 1 second covers three loops of 0.1 with time to spare. The steps have to be
    // reported one by one, not merged into a single call.
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 10.0f);
}

struct StopCase {
    const char* name;
    std::function<void(TweenHandle&)> stop;
    float expected;
    std::vector<std::string> log;
};

class TweenStopTest : public TweenTest, public testing::WithParamInterface<StopCase> {};

TEST_P(TweenStopTest, KillLeavesTheValueWhileCompletingJumpsToTheEnd) {
    TweenHandle tween = Make().OnComplete(Log("complete")).OnKill(Log("kill"));
    Advance(0.5f);
    GetParam().stop(tween);
    // Shows that a stopped tween neither moves the value nor logs anything further.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, GetParam().expected);
    EXPECT_EQ(log, GetParam().log);
    EXPECT_FALSE(tween.IsActive());
}

// Complete and Kill(true) leave the same log, because a completed tween is killed unless auto-kill
// is turned off.
INSTANTIATE_TEST_SUITE_P(
    Stops, TweenStopTest,
    testing::Values(StopCase{"Kill", [](TweenHandle& t) { t.Kill(); }, 5.0f, {"kill"}},
                    StopCase{
                        "KillCompleting", [](TweenHandle& t) { t.Kill(true); }, 10.0f, {"complete", "kill"}},
                    StopCase{"Complete", [](TweenHandle& t) { t.Complete(); }, 10.0f, {"complete", "kill"}}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessLoopCompletesAtTheEndOfTheLoopItIsIn) {
    TweenHandle tween = Make().SetLoops(-1, LoopType::Yoyo);
    Advance(1.25f);  // on the way back
    // The tween is in its second loop, which runs from 10 back to 0, so finishing that loop lands
    // on 0 and not on 10.
    tween.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, GotoPausesAtTheTimeAndPlayResumesFromThere) {
    TweenHandle tween = Make();
    // No update has run yet, so Goto has to start the tween itself before it can place the value.
    tween.Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween.Play();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween.Goto(0.1f, true);  // backwards, and keeps playing
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, GotoTheEndCompletes) {
    int completes = 0;
    TweenHandle tween = Make().SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // The time counts across loops: 2 seconds is the end of both, and an even number of yoyo loops
    // ends on the start value.
    tween.Goto(2.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheTween) {
    TweenHandle tween = Make();
    Advance(0.25f);
    tween.Pause();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // A paused tween is not playing but still active, so its handle can resume it.
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, RestartReturnsToTheStartValueAndWaitsOutTheDelayAgain) {
    TweenHandle tween = Make().SetDelay(0.5f);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // The value goes back to 0 at once, while the delay of 0.5 has to pass again before it moves.
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    Advance(0.5f);
    EXPECT_EQ(value, 0.0f);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, KillingItselfFromItsOwnUpdateStopsAtOnce) {
    int sets = 0;
    // Declared ahead of the chain because the callback captures it by reference. The chain's
    // result is assigned before the first update, so the callback finds a valid handle.
    TweenHandle tween;
    tween = manager.To<float>([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1.0f)
                .OnUpdate([&] { tween.Kill(); })
                .OnComplete(Log("complete"));
    Advance(1.0f);
    // Advance makes four updates, but the kill in the first one's OnUpdate leaves a single set.
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, CompletingItselfFromItsOwnUpdateHappensAfterThatStep) {
    TweenHandle tween;
    tween = Make().OnUpdate([&] { tween.Complete(); }).OnComplete(Log("complete"));
    // Only a quarter of the duration passes, so the value of 10 comes from the Complete requested
    // in OnUpdate, carried out before this Update returns.
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, KeptTweenCanRestartItselfWhenItCompletes) {
    int completes = 0;
    TweenHandle tween;
    // Without SetAutoKill(false) the tween would be killed on completion and could not be
    // restarted.
    tween = Make().SetAutoKill(false).OnComplete([&] {
        ++completes;
        tween.Restart();
    });
    Advance(1.0f);
    // The restart inside OnComplete has the last word: the end value of 10 is replaced by the
    // start value.
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsPlaying());
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillingOtherTweensFromACallbackIsSafe) {
    float other = 0.0f;
    TweenHandle before = manager.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    TweenHandle after;
    // Made between the other two, so the callback kills one tween that has already run in this
    // update and one still to come. `after` is filled in below, and the callback sees it through
    // the reference.
    Make().OnUpdate([&] {
        before.Kill();
        after.Kill();
    });
    after = manager.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Advance(0.5f);
    EXPECT_GT(other, 0.0f);  // `before` ran once, ahead of the killer
    const float seen = other;
    Advance(0.5f);
    EXPECT_EQ(other, seen);
    EXPECT_FALSE(before.IsActive());
    EXPECT_FALSE(after.IsActive());
}

}  // namespace
}  // namespace engine
