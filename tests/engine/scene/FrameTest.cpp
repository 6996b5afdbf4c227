/*
 * Pins down what one frame does: the order of its steps, how elapsed time becomes fixed steps, and
 * how pausing and quitting change it. A fixture advances a manual clock and then ticks the frame,
 * so the time that passes is exactly what the test asks for. Probes, hooks, a routine and a
 * simulation write to one shared log, and comparing that log as a whole checks order, count and
 * absence together. Tests clear the log after setup where waking the objects would add entries of
 * no interest.
 */
#include "engine/scene/Frame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.hpp"
#include "engine/scene/IFixedStepSimulation.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/World.hpp"

using scenetest::FrameFixture;
using scenetest::Log;
using scenetest::Probe;

namespace {

// Stands in for a physics step and logs when it is called, so its place between the FixedUpdate
// and Update callbacks shows up in the log.
class LoggingSimulation : public engine::IFixedStepSimulation {
public:
    explicit LoggingSimulation(Log& log) : _log(log) {}
    void Simulate(float) override { _log.push_back("simulate"); }

private:
    Log& _log;
};

// Started before the first tick, this resumes in that tick's routine step, because the wait ends
// at the next routine step rather than after a full frame has gone by.
engine::Routine LogAfterOneFrame(Log& log) {
    co_await engine::Wait::Frame();
    log.push_back("routine");
}

}  // namespace

TEST(FrameTest, RunsEveryStepOfAFrameInOrder) {
    FrameFixture f;
    Log log;
    LoggingSimulation simulation(log);
    f.world.simulation(&simulation);
    f.frame.inputHook([&] { log.push_back("input"); });
    f.frame.tweenHook([&](float scaled, float unscaled) { log.push_back("tween"); });
    f.frame.renderHook([&] { log.push_back("render"); });

    auto& a = f.world.CreateObject("a").AddComponent<Probe>(log, "a");
    auto& doomedObject = f.world.CreateObject("doomed");
    {
        // Disabled before it wakes, so it stays out of the per-frame callbacks.
        engine::World::BuildScope scope(f.world);
        doomedObject.AddComponent<Probe>(log, "doomed").enabled(false);
    }
    // Destroy is called in the middle of Update, but the object must live on until after
    // LateUpdate; the log shows doomed.OnDestroy there, just before render.
    a.onUpdate = [&](Probe& self) { self.world().Destroy(doomedObject); };
    a.StartRoutine(LogAfterOneFrame(log));
    log.clear();

    f.Step();

    // The doomed probe logs no OnDisable, since it was never enabled.
    EXPECT_EQ(log, (Log{"input", "a.Start", "a.FixedUpdate", "simulate", "a.Update", "routine", "tween",
                        "a.LateUpdate", "doomed.OnDestroy", "render"}));
    // The simulation is declared after the fixture and so is destroyed before it; clearing the
    // pointer keeps the world from holding a dangling one.
    f.world.simulation(nullptr);
}

TEST(FrameTest, StartRunsOnceBeforeTheFirstFixedUpdateAndUpdate) {
    FrameFixture f;
    Log log;
    f.world.CreateObject("a").AddComponent<Probe>(log, "a");
    log.clear();

    f.Steps(2);

    EXPECT_EQ(log, (Log{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                        "a.LateUpdate"}));
}

// One run of frames: the seconds to advance before each tick, and the number of fixed steps
// expected in that same tick. Both lists need the same length, or the comparison fails.
struct FixedStepCase {
    std::vector<double> frameDeltas;
    std::vector<int> expectedSteps;
};

class FixedStepCountTest : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStepCountTest, RunsAsManyFixedStepsAsTheAccumulatedTimeAllows) {
    FrameFixture f;
    std::vector<int> steps;
    for (double delta : GetParam().frameDeltas) {
        f.Step(delta);
        steps.push_back(f.frame.fixedStepsLastFrame());
    }
    EXPECT_EQ(steps, GetParam().expectedSteps);
}

// A fixed step is 0.02 s and the remainder carries over. At 1/60 s a frame the total is 0.0167 (no
// step), then 0.0333 (one step, 0.0133 left), then 0.03 (one step). A frame of 0.05 gives two
// steps and leaves 0.01, which the next 0.01 completes to a third.
INSTANTIATE_TEST_SUITE_P(Deltas, FixedStepCountTest,
                         ::testing::Values(FixedStepCase{{0.02, 0.02, 0.02}, {1, 1, 1}},
                                           FixedStepCase{{0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
                                           FixedStepCase{{1.0 / 60.0, 1.0 / 60.0, 1.0 / 60.0}, {0, 1, 1}},
                                           FixedStepCase{{0.05, 0.01}, {2, 1}},
                                           FixedStepCase{{0.0, 0.0}, {0, 0}}));

TEST(FrameTest, TooManyFixedStepsAreCappedAndTheBacklogDropped) {
    FrameFixture f;
    // Raised so that the whole 1.0 s reaches the fixed steps; otherwise the clamp on long frames
    // would shorten it before the cap of 3 came into play.
    f.world.time().maximumDeltaTime(10.0f);
    f.frame.maxFixedStepsPerFrame(3);

    f.Step(1.0);
    EXPECT_EQ(f.frame.fixedStepsLastFrame(), 3);
    // One second holds 50 steps and only 3 ran. Had the other 47 been kept, this frame would run 3
    // again instead of 1.
    f.Step(0.02);
    EXPECT_EQ(f.frame.fixedStepsLastFrame(), 1);
}

TEST(FrameTest, LongFramesAreClampedForScaledTimeOnly) {
    FrameFixture f;
    f.Step(2.0);
    EXPECT_FLOAT_EQ(f.world.time().deltaTime(), engine::Time::kDefaultMaximumDeltaTime);
    EXPECT_FLOAT_EQ(f.world.time().unscaledDeltaTime(), 2.0f);
    EXPECT_FLOAT_EQ(f.world.time().unscaledTime(), 2.0f);
}

TEST(FrameTest, ZeroTimeScaleStopsScaledTimeAndFixedStepsButNotUnscaledTime) {
    FrameFixture f;
    f.world.time().timeScale(0.0f);
    f.Steps(5);
    EXPECT_EQ(f.frame.fixedStepsLastFrame(), 0);
    EXPECT_FLOAT_EQ(f.world.time().time(), 0.0f);
    EXPECT_FLOAT_EQ(f.world.time().deltaTime(), 0.0f);
    // Five frames of 0.02 s give 0.1 s of unscaled time, while the scaled clock stays at zero.
    EXPECT_NEAR(f.world.time().unscaledTime(), 0.1f, 1e-6f);
    EXPECT_EQ(f.world.time().frameCount(), 5);
}

TEST(FrameTest, InsideFixedUpdateDeltaTimeAndTimeAreThoseOfTheFixedStep) {
    FrameFixture f;
    Log log;
    auto& probe = f.world.CreateObject("a").AddComponent<Probe>(log, "a");
    std::vector<float> deltas;
    std::vector<float> times;
    // Reads the time from inside the callback, where it must advance by fixed steps: 0.02 and then
    // 0.04. After the frame, deltaTime is the frame's own 0.05 again.
    probe.onFixedUpdate = [&](Probe& self) {
        deltas.push_back(self.world().time().deltaTime());
        times.push_back(self.world().time().time());
    };

    f.Step(0.05);

    EXPECT_EQ(deltas, (std::vector<float>{0.02f, 0.02f}));
    ASSERT_EQ(times.size(), 2u);
    EXPECT_FLOAT_EQ(times[0], 0.02f);
    EXPECT_FLOAT_EQ(times[1], 0.04f);
    EXPECT_FLOAT_EQ(f.world.time().deltaTime(), 0.05f);
}

TEST(FrameTest, PauseSkipsFramesAndResumesWithoutATimeJump) {
    FrameFixture f;
    Log log;
    f.world.CreateObject("a").AddComponent<Probe>(log, "a");
    f.Step();
    log.clear();

    f.frame.Pause(true);
    // Pausing twice must notify only once, hence the single a.Pause in the log.
    f.frame.Pause(true);
    // The clock still advances by 3 s here, but no frame is counted. After resuming, the delta
    // must be 0.02 and not 3.02.
    f.Steps(3, 1.0);
    EXPECT_EQ(log, (Log{"a.Pause"}));
    EXPECT_EQ(f.world.time().frameCount(), 1);

    f.frame.Pause(false);
    f.Step(0.02);
    EXPECT_EQ(log, (Log{"a.Pause", "a.Resume", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    EXPECT_FLOAT_EQ(f.world.time().unscaledDeltaTime(), 0.02f);
}

TEST(FrameTest, QuitTellsEveryEnabledBehaviourThenDestroysEverything) {
    FrameFixture f;
    Log log;
    auto& object = f.world.CreateObject("a");
    object.AddComponent<Probe>(log, "a");
    // The object is gone by the time of the checks, so its lifetime is watched through a token
    // that expires with it.
    auto token = object.AliveToken();
    f.Step();
    log.clear();

    f.frame.Quit();
    f.Step();

    EXPECT_EQ(log, (Log{"a.Quit", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(token.expired());
    EXPECT_TRUE(f.frame.hasQuit());
}

TEST(FrameTest, RealtimeSinceStartupReadsTheClockNow) {
    FrameFixture f;
    f.Step(0.5);
    f.clock.Advance(0.25);
    // Realtime is read from the clock at the moment of the call, 0.5 + 0.25, whereas unscaledTime
    // keeps the value of the last tick.
    EXPECT_DOUBLE_EQ(f.world.time().realtimeSinceStartup(), 0.75);
    EXPECT_FLOAT_EQ(f.world.time().unscaledTime(), 0.5f);
}
