/*
 * Exercises sequences, which place tweens, gaps and callbacks on one timeline and play them as a
 * unit. The fixture supplies linear tweens on three floats, a clock advanced together with the
 * manager, and callbacks that record that clock. The tests build a timeline, advance it, and
 * compare values or recorded times. A sequence takes control of the tweens added to it, and adding
 * works only before the sequence and the tween have started.
 */
#include "engine/tween/SequenceTween.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

class SequenceTweenTest : public testing::Test {
protected:
    // The tween keeps a reference to target, so the float must outlive it; the fixture's own a, b
    // and c are passed here.
    TweenHandle Linear(float& target, float end, float duration) {
        return manager
            .To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Advances in quarter seconds, keeping `now` as the time reached.
    void Advance(float seconds) {
        // Quarter seconds are exact in binary, so `now` gathers no rounding error and recorded
        // times can be compared with ==. A span that is not a multiple of 0.25 is rounded up: 0.3
        // runs two steps.
        for (float done = 0.0f; done < seconds; done += 0.25f) {
            // Moved on before Update, so a callback records the time that the update reaches, not
            // the one it began at.
            now += 0.25f;
            manager.Update(0.25f, 0.25f);
        }
    }
    std::function<void()> At(std::string name) {
        // The name is captured by copy because the callback runs long after At has returned. A
        // second call under the same name overwrites the first time.
        return [this, name] { starts[name] = now; };
    }

    TweenManager manager;
    float now = 0.0f;
    std::map<std::string, float> starts;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

TEST_F(SequenceTweenTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    SequenceHandle sequence = manager.Sequence();
    sequence
        .Append(Linear(a, 1.0f, 1.0f).OnStart(At("A")))                // 0 .. 1
        .Join(Linear(b, 1.0f, 0.5f).OnStart(At("B")))                  // 0 .. 0.5
        .AppendInterval(0.5f)                                          // end at 1.5
        .Append(Linear(c, 1.0f, 1.0f).OnStart(At("C")))                // 1.5 .. 2.5
        .Insert(0.25f, Linear(b, 2.0f, 0.5f).OnStart(At("D")))         // 0.25 .. 0.75
        .Join(Linear(a, 2.0f, 0.25f).SetDelay(0.5f).OnStart(At("E")))  // 0.75 .. 1, after its delay
        .PrependInterval(1.0f);                                        // everything one second later
    sequence.OnComplete(At("end"));
    // 1 for A, 0.5 of gap, 1 for C and the prepended 1 make 3.5; the inserted tweens lie inside
    // that span and add nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);

    Advance(4.0f);
    // E joins at D's start of 0.25, its own delay takes it to 0.75, and the prepended second to
    // 1.75.
    EXPECT_EQ(starts, (std::map<std::string, float>{
                          {"A", 1.0f}, {"B", 1.0f}, {"C", 2.5f}, {"D", 1.25f}, {"E", 1.75f}, {"end", 3.5f}}));
    EXPECT_EQ(c, 1.0f);
}

TEST_F(SequenceTweenTest, LastTweenCompletesTogetherWithTheSequence) {
    int completes = 0;
    SequenceHandle sequence = manager.Sequence();
    // 0.5f - 0.3f falls just short of 0.2f in single precision.
    sequence.Append(Linear(a, 1.0f, 0.3f)).Append(Linear(b, 1.0f, 0.2f).OnComplete([&] { ++completes; }));
    // A single update covers the whole sequence. If the last tween were given just the remainder
    // after 0.3, b would stop short of 1 and the completion would be missed.
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTweenTest, LaterTweenOnTheSamePropertyStartsWhereTheEarlierEndedInEveryLoop) {
    a = 1.0f;
    SequenceHandle squeeze = manager.Sequence();
    squeeze.Append(Linear(a, 2.0f, 0.5f)).Append(Linear(a, 1.0f, 0.5f)).SetLoops(-1);
    Advance(0.75f);
    // The second tween is halfway from 2 down to 1, so its start is the first tween's end and not
    // the 1 that `a` held while the sequence was built.
    EXPECT_FLOAT_EQ(a, 1.5f);
    Advance(0.5f);  // 0.25 into the second loop: the first tween again runs from 1
    EXPECT_FLOAT_EQ(a, 1.5f);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(SequenceTweenTest, YoyoSequencePlaysItsTweensBackwards) {
    SequenceHandle sequence = manager.Sequence();
    sequence.Append(Linear(a, 10.0f, 1.0f)).Append(Linear(b, 10.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Advance(2.5f);
    // 0.5 into the backward loop is timeline time 2 - 0.5 = 1.5, where the first tween is still at
    // its end and the second is halfway.
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 5.0f);
    Advance(1.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTweenTest, CallbacksFireOnceInEveryLoopAtTheirTime) {
    std::vector<std::pair<std::string, float>> calls;
    auto call = [&](std::string name) { return [&calls, this, name] { calls.emplace_back(name, now); }; };
    SequenceHandle sequence = manager.Sequence();
    sequence.AppendCallback(call("first"))
        .Append(Linear(a, 1.0f, 0.5f))
        .InsertCallback(0.25f, call("middle"))
        .AppendCallback(call("last"))
        .SetLoops(2);
    // The first update reaches 0.25, so "first" at time 0 and "middle" at 0.25 both fire in it, in
    // timeline order. The last half second runs past the end at 1.0 and must add no calls.
    Advance(1.5f);
    // The second loop begins in the very update that ends the first.
    const std::vector<std::pair<std::string, float>> expected{{"first", 0.25f},  {"middle", 0.25f},
                                                              {"last", 0.5f},    {"first", 0.5f},
                                                              {"middle", 0.75f}, {"last", 1.0f}};
    EXPECT_EQ(calls, expected);
}

struct SequenceStopCase {
    const char* name;
    std::function<void(SequenceHandle&)> stop;
    float a;
    float b;
    std::vector<std::string> log;
};

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second testing::Test base.
class SequenceStopTest : public SequenceTweenTest, public testing::WithParamInterface<SequenceStopCase> {};

TEST_P(SequenceStopTest, KillLeavesNestedTweensWhereTheyAreWhileCompletingFinishesThem) {
    std::vector<std::string> log;
    SequenceHandle sequence = manager.Sequence();
    sequence.Append(Linear(a, 1.0f, 1.0f))
        .Append(Linear(b, 1.0f, 1.0f).OnComplete([&] { log.push_back("b complete"); }))
        .AppendCallback([&] { log.push_back("callback"); });
    sequence.OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    // Stops halfway through the first tween, with `a` at 0.5 and b not started, so killing and
    // completing leave different values.
    Advance(0.5f);
    GetParam().stop(sequence);
    // Longer than the 1.5 seconds that remained, so a sequence still running would reach its end
    // and change the values or the log.
    Advance(2.0f);
    EXPECT_FLOAT_EQ(a, GetParam().a);
    EXPECT_FLOAT_EQ(b, GetParam().b);
    EXPECT_EQ(log, GetParam().log);
    EXPECT_FALSE(sequence.IsActive());
}

// Completing reports from the inside out: the nested tween, the callback at the end of the
// timeline, the sequence itself and finally its kill. Killing logs the kill alone.
INSTANTIATE_TEST_SUITE_P(
    Stops, SequenceStopTest,
    testing::Values(SequenceStopCase{"Kill", [](SequenceHandle& s) { s.Kill(); }, 0.5f, 0.0f, {"kill"}},
                    SequenceStopCase{"Complete",
                                     [](SequenceHandle& s) { s.Complete(); },
                                     1.0f,
                                     1.0f,
                                     {"b complete", "callback", "complete", "kill"}}),
    [](const testing::TestParamInfo<SequenceStopCase>& info) { return std::string(info.param.name); });

TEST_F(SequenceTweenTest, NestedTweensAreControlledOnlyThroughTheirSequence) {
    TweenHandle nested = Linear(a, 1.0f, 1.0f);
    SequenceHandle sequence = manager.Sequence();
    sequence.Append(nested);
    // Both calls are ignored. Had either taken effect, `a` would still be 0 after the half second.
    nested.Kill();
    nested.Pause();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(nested.IsPlaying());
    // Queries do work on a nested handle, and they follow the state of the sequence.
    sequence.Pause();
    EXPECT_FALSE(nested.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTweenTest, SequenceKilledByItsOwnCallbackStopsAtOnce) {
    SequenceHandle sequence = manager.Sequence();
    // The callback sits at time 0, ahead of the tween, so the very update that fires it must not
    // go on to write `a`.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(Linear(a, 1.0f, 1.0f));
    Advance(1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTweenTest, BuildingIsRefusedOnceTheSequenceOrTheTweenHasStarted) {
    TweenHandle running = Linear(a, 1.0f, 1.0f);
    SequenceHandle sequence = manager.Sequence();
    sequence.Append(Linear(b, 1.0f, 1.0f));
    Advance(0.25f);
    // Both additions are refused; accepted, they would bring the duration to 1 + 1 + 5 = 7.
    sequence.Append(Linear(c, 1.0f, 1.0f)).AppendInterval(5.0f);
    manager.Sequence().Append(running);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);  // still run by the manager itself
}

TEST_F(SequenceTweenTest, GotoSeeksWithoutFiringInsertedCallbacks) {
    int calls = 0;
    SequenceHandle drag = manager.Sequence();
    drag.Append(Linear(a, 1.0f, 1.0f)).Join(Linear(b, 2.0f, 1.0f)).InsertCallback(0.25f, [&] { ++calls; });
    // This seek passes the callback at 0.25 and the next one lands exactly on it; neither may fire
    // it.
    drag.Goto(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    drag.Goto(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    Advance(1.0f);  // paused by the seek
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTweenTest, DelayOfTheSequenceComesBeforeItsFirstLoopOnly) {
    SequenceHandle sequence = manager.Sequence();
    sequence.Append(Linear(a, 1.0f, 0.5f)).SetDelay(0.5f).SetLoops(2);
    Advance(0.75f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // 1.25 seconds in total are 0.5 of delay, 0.5 of the first loop and 0.25 of the second. A
    // repeated delay would hold the second loop back until 1.5.
    Advance(0.5f);  // 0.25 into the second loop
    EXPECT_FLOAT_EQ(a, 0.5f);
}

}  // namespace
}  // namespace engine
