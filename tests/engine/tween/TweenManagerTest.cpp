/*
 * Drives a TweenManager by hand, passing a scaled and an unscaled delta to Update, and checks
 * which tweens advance, when they begin and when the manager lets go of them. The fixture's Linear
 * writes into float fields, so after an update a field shows the tween's progress directly.
 * Lifetime is observed from outside: shared_ptr tokens captured by callbacks or passed to SetLink,
 * with weak_ptrs watching some of them, tell when a tween has dropped its closures. Kill, an
 * expired link and Reset are the ways out covered here.
 */
#include "engine/tween/TweenManager.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

class TweenManagerTest : public testing::Test {
protected:
    // Holds the target by reference, so the float has to outlive the last update that still runs
    // the tween.
    TweenHandle Linear(float& target, float end, float duration) {
        return manager
            .To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    TweenManager manager;
    float scaled = 0.0f;
    float unscaled = 0.0f;
};

TEST_F(TweenManagerTest, UnscaledTweenRunsWhileTimeScaleIsZero) {
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetUpdate(true);
    // The first argument is the scaled delta, the second the unscaled one. Half a second on the
    // unscaled clock takes a one-second tween to 0.5.
    manager.Update(0.0f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenManagerTest, TweenMadeDuringAnUpdateStartsInTheNextOne) {
    float later = -1.0f;
    TweenHandle made;
    // OnStart runs inside the first Update, so this adds a tween while the manager is updating.
    // Had the new tween shared that update's delta, `later` would already have left -1 at the
    // first check.
    Linear(scaled, 1.0f, 1.0f).OnStart([&] { made = Linear(later, 1.0f, 1.0f); });
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(later, -1.0f);
    EXPECT_TRUE(made.IsPlaying());
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(later, -0.5f);  // started from -1 with the second update's quarter second
}

struct DelayedCase {
    const char* name;
    bool unscaled;
    float scaledDelta;
    float unscaledDelta;
    int calls;
};

class DelayedCallTest : public TweenManagerTest, public testing::WithParamInterface<DelayedCase> {};

TEST_P(DelayedCallTest, FiresOnceAfterItsTimeOnItsOwnClock) {
    const DelayedCase& c = GetParam();
    int calls = 0;
    manager.DelayedCall(
        1.0f, [&] { ++calls; }, c.unscaled);
    // Eight steps of 0.25 make 2 seconds, twice the delay, so a call that repeated would be
    // counted again. With a scaled step of 0.1 only 0.8 seconds pass, short of the delay although
    // the unscaled clock has reached 2.
    for (int i = 0; i < 8; ++i) {
        manager.Update(c.scaledDelta, c.unscaledDelta);
    }
    EXPECT_EQ(calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Clocks, DelayedCallTest,
                         testing::Values(DelayedCase{"Scaled", false, 0.25f, 0.25f, 1},
                                         DelayedCase{"ScaledShortOfItsTime", false, 0.1f, 0.25f, 0},
                                         DelayedCase{"ScaledWhileTimeScaleIsZero", false, 0.0f, 0.25f, 0},
                                         DelayedCase{"UnscaledWhileTimeScaleIsZero", true, 0.0f, 0.25f, 1}),
                         [](const testing::TestParamInfo<DelayedCase>& info) {
                             // GoogleTest builds the test's name from this, so the case names must
                             // be unique and free of spaces.
                             return std::string(info.param.name);
                         });

TEST_F(TweenManagerTest, LinkedTweenStopsWhenItsObjectIsDestroyedAndItsHandleStaysSafe) {
    struct Target {
        float value = 0.0f;
    };
    auto target = std::make_shared<Target>();
    Target& ref = *target;  // what a tween of a scene object captures
    bool killed = false;
    TweenHandle tween =
        manager.To<float>([&ref] { return ref.value; }, [&ref](float v) { ref.value = v; }, 1.0f, 1.0f)
            .SetLink(target)
            .OnKill([&] { killed = true; });
    manager.Update(0.25f, 0.25f);
    EXPECT_GT(target->value, 0.0f);

    target.reset();  // the sanitizer reports any later touch of the freed target
    // False before another Update has run: the handle itself notices that the link has expired.
    // The four calls below would otherwise set the value through `ref`.
    EXPECT_FALSE(tween.IsPlaying());
    tween.Complete();
    tween.Kill(true);
    tween.Goto(0.5f);
    tween.Restart();
    manager.Update(0.25f, 0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(killed);  // its callbacks could reach the dead target too
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, TweenWithExpiredLinkIsKilledBeforeItIsFirstTouched) {
    auto token = std::make_shared<int>(0);
    int gets = 0;
    // The getter counts its own calls, so a count of zero shows that the start value was read
    // neither when the tween was made nor in the update that dropped it.
    manager.To<float>([&] { return static_cast<float>(++gets); }, [](float) {}, 1.0f, 1.0f).SetLink(token);
    token.reset();
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(gets, 0);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillTweensOfKillsOnlyThatTargetsTweens) {
    // Only the addresses serve as keys; the equal values make no difference.
    const int mine = 0;
    const int other = 0;
    Linear(scaled, 1.0f, 1.0f).SetTarget(&mine);
    Linear(scaled, 1.0f, 1.0f).SetTarget(&mine);
    TweenHandle kept = Linear(unscaled, 1.0f, 1.0f).SetTarget(&other);
    EXPECT_EQ(manager.KillTweensOf(&mine), 2);
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_TRUE(kept.IsActive());
    // The killed tweens are not counted a second time, even with the second argument set.
    EXPECT_EQ(manager.KillTweensOf(&mine, true), 0);
}

TEST_F(TweenManagerTest, KilledTweensAreReleasedAtTheNextUpdate) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    TweenHandle tween = Linear(scaled, 1.0f, 1.0f).OnComplete([captured] {});
    // Leaves the copy inside the OnComplete closure as the only owner, so `watch` expires exactly
    // when the tween's callbacks are destroyed.
    captured.reset();
    tween.Kill();
    EXPECT_FALSE(watch.expired());  // still owned: a callback may be running this very tween
    manager.Update(0.0f, 0.0f);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenManagerTest, SeededRandomSourceRepeats) {
    manager.Seed(7);
    const auto first = manager.random()();
    manager.Seed(7);
    EXPECT_EQ(manager.random()(), first);
}

TEST_F(TweenManagerTest, ResetFreesEveryTweenSilentlyAndRestoresTheDefaults) {
    // Drawn before any seeding, this is the value Reset has to bring back after the Seed(7) below.
    const auto firstDraw = manager.random()();
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    bool calledBack = false;
    TweenHandle running = Linear(scaled, 1.0f, 1.0f).OnKill([&calledBack] { calledBack = true; });
    manager.Update(0.25f, 0.25f);
    // Made after the update, so Reset meets one tween under way and one that has not yet been
    // advanced.
    TweenHandle waiting = manager.DelayedCall(1.0f, [captured, &calledBack] { calledBack = true; });
    captured.reset();
    manager.defaultEase(Ease::Linear);
    manager.Seed(7);

    manager.Reset();
    // Reset frees the closures itself, without waiting for the next update as Kill does.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(manager.ActiveCount(), 0);
    EXPECT_FALSE(running.IsPlaying());
    EXPECT_FALSE(waiting.IsPlaying());
    manager.Update(2.0f, 2.0f);
    EXPECT_FALSE(calledBack);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_EQ(manager.defaultEase().Evaluate(0.5f), Easing{Ease::OutQuad}.Evaluate(0.5f));
    EXPECT_EQ(manager.random()(), firstDraw);
}

}  // namespace
}  // namespace engine
