/*
 * Checks when routines resume and what ends them. Routines suspend on a wait, and the scheduler
 * resumes them in the routine step of a frame, after Update and before LateUpdate. Tests start
 * them either through a behaviour, which ties them to its object's life, or directly on the
 * world's scheduler. Most then step the fixture a few frames and compare frame numbers or log
 * entries, so a resume that comes too early, too late or twice shows up.
 */
#include "engine/scene/RoutineScheduler.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "SceneTestSupport.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Wait.hpp"

using scenetest::FrameFixture;
using scenetest::Log;
using scenetest::Probe;

namespace {

// Logs on both sides of a single wait. The first entry is written as soon as the routine is
// started, the second when the wait is over. The name is taken by value so that the suspended
// coroutine owns its copy.
engine::Routine Wait(Log& log, engine::Wait wait, std::string name) {
    log.push_back(name + " begins");
    co_await wait;
    log.push_back(name + " resumes");
}

std::string FrameOf(const engine::World& world) {
    return "frame " + std::to_string(world.time().frameCount());
}

}  // namespace

TEST(RoutineSchedulerTest, ARoutineWaitingOneFrameResumesInTheRoutineStepOfTheNextFrame) {
    FrameFixture f;
    Log log;
    auto& probe = f.world.CreateObject("a").AddComponent<Probe>(log, "a");
    probe.onUpdate = [&](Probe& self) {
        log.push_back(FrameOf(self.world()));
        // Starts the routine once, during the Update of frame 1. The routine step of that same
        // frame comes later but must not resume it yet.
        if (self.world().time().frameCount() == 1) {
            self.StartRoutine(Wait(log, engine::Wait::Frame(), "routine"));
        }
    };
    f.Steps(2);

    EXPECT_EQ(scenetest::Only(log, "a.LateUpdate").size(), 2u);
    Log withoutFixed;
    // Drops the fixed-step and wake-up entries, which leaves only the order of Update, the routine
    // and LateUpdate to compare.
    for (const auto& entry : log) {
        if (entry != "a.FixedUpdate" && entry != "a.Awake" && entry != "a.OnEnable" && entry != "a.Start") {
            withoutFixed.push_back(entry);
        }
    }
    EXPECT_EQ(withoutFixed, (Log{"a.Update", "frame 1", "routine begins", "a.LateUpdate", "a.Update",
                                 "frame 2", "routine resumes", "a.LateUpdate"}));
}

TEST(RoutineSchedulerTest, ARoutineStartedDuringTheRoutineStepWaitsForALaterFrame) {
    FrameFixture f;
    Log log;
    auto& owner = f.world.CreateObject("owner").AddComponent<Probe>(log, "owner");
    owner.StartRoutine([&]() -> engine::Routine {
        co_await engine::Wait::Frame();
        log.push_back("outer " + FrameOf(owner.world()));
        // Started while the scheduler is working through frame 1. If it were picked up in the same
        // pass, the inner entry would read frame 1 instead of frame 2.
        owner.StartRoutine([&]() -> engine::Routine {
            co_await engine::Wait::Frame();
            log.push_back("inner " + FrameOf(owner.world()));
        });
    });
    f.Steps(3);
    EXPECT_EQ(scenetest::Only(log, "outer"), (Log{"outer frame 1"}));
    EXPECT_EQ(scenetest::Only(log, "inner"), (Log{"inner frame 2"}));
}

// A wait, the time scale it runs under, and the frame of 0.02 s in which it should end.
struct TimedWaitCase {
    engine::Wait wait;
    float timeScale;
    int resumeFrame;  // 0: never within the run
};

class TimedWaitTest : public ::testing::TestWithParam<TimedWaitCase> {};

TEST_P(TimedWaitTest, ResumesInTheFirstFrameThatReachesTheDeadline) {
    FrameFixture f;
    f.world.time().timeScale(GetParam().timeScale);
    // Stays 0 if the routine never resumes, which matches the value the cases use for that.
    int resumedIn = 0;
    f.world.routines().Start([&]() -> engine::Routine {
        co_await GetParam().wait;
        resumedIn = f.world.time().frameCount();
    });
    f.Steps(10);
    EXPECT_EQ(resumedIn, GetParam().resumeFrame);
}

// At scale 1, 0.05 s is first passed at 0.06 in frame 3, and 0.06 s, reached exactly, ends in that
// frame too. A zero wait still takes until frame 1. At scale 2 the scaled time is 0.08 in frame 2.
// At scale 0 it never moves, while realtime waits ignore the scale and end in frame 3.
INSTANTIATE_TEST_SUITE_P(Waits, TimedWaitTest,
                         ::testing::Values(TimedWaitCase{engine::Wait::Seconds(0.05), 1.0f, 3},
                                           TimedWaitCase{engine::Wait::Seconds(0.06), 1.0f, 3},
                                           TimedWaitCase{engine::Wait::Seconds(0.0), 1.0f, 1},
                                           TimedWaitCase{engine::Wait::Seconds(0.05), 2.0f, 2},
                                           TimedWaitCase{engine::Wait::Seconds(0.05), 0.0f, 0},
                                           TimedWaitCase{engine::Wait::SecondsRealtime(0.05), 0.0f, 3},
                                           TimedWaitCase{engine::Wait::SecondsRealtime(0.05), 2.0f, 3}));

TEST(RoutineSchedulerTest, ARoutineStopsForGoodWhenItsOwnerIsDestroyedOrDeactivated) {
    FrameFixture f;
    Log log;
    // The coroutine reaches log through this closure object, so the closure must live as long as
    // the routines it makes. Calling it here yields a finished Routine, and the scheduler never
    // sees the lambda itself.
    auto ticking = [&log](engine::World& world, std::string name) -> engine::Routine {
        for (;;) {
            co_await engine::Wait::Frame();
            log.push_back(name + " " + FrameOf(world));
        }
    };
    auto& doomed = f.world.CreateObject("doomed");
    auto& sleeper = f.world.CreateObject("sleeper");
    doomed.AddComponent<Probe>(log, "doomed").StartRoutine(ticking(f.world, "doomed"));
    sleeper.AddComponent<Probe>(log, "sleeper").StartRoutine(ticking(f.world, "sleeper"));

    f.world.Destroy(doomed);  // still alive, and ticking, until the end of the frame
    // Deactivating ends the routine at once, and activating again does not bring it back, so the
    // sleeper never logs a frame.
    sleeper.SetActive(false);
    sleeper.SetActive(true);
    f.Steps(3);

    EXPECT_EQ(scenetest::Only(log, "doomed frame"), (Log{"doomed frame 1"}));
    EXPECT_EQ(scenetest::Only(log, "sleeper frame"), Log{});
    // Stopped routines must also leave the scheduler, not merely stay suspended in it.
    EXPECT_EQ(f.world.routines().count(), 0u);
}

TEST(RoutineSchedulerTest, StartingARoutineOnAnInactiveObjectStartsNothing) {
    engine::World world;
    Log log;
    auto& object = world.CreateObject("a");
    auto& probe = object.AddComponent<Probe>(log, "a");
    object.SetActive(false);
    // The call creates the coroutine, yet even its first line must not run: there is no "routine
    // begins" in the log.
    const engine::RoutineHandle handle = probe.StartRoutine(Wait(log, engine::Wait::Frame(), "routine"));
    EXPECT_FALSE(handle.valid());
    EXPECT_EQ(scenetest::Only(log, "routine"), Log{});
}

TEST(RoutineSchedulerTest, ACapturingLambdaRoutineKeepsItsCapturesAlive) {
    FrameFixture f;
    auto counter = std::make_shared<int>(0);
    // The lambda is a temporary that is gone after this statement, while the body still reads
    // counter in later frames. Passing the lambda itself, uncalled, lets the scheduler keep it
    // alive.
    f.world.routines().Start([counter]() -> engine::Routine {
        for (int i = 0; i < 3; ++i) {
            co_await engine::Wait::Frame();
            ++*counter;
        }
    });
    f.Steps(5);
    EXPECT_EQ(*counter, 3);
    // Once the routine has finished, its captured copy is released and only the test's own pointer
    // remains.
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(RoutineSchedulerTest, StopEndsARoutineAlsoFromInsideItself) {
    FrameFixture f;
    Log log;
    engine::RoutineHandle self;
    // The body captures self by reference and reads it only after the first wait, by which time
    // Start has returned and the handle is assigned.
    self = f.world.routines().Start([&]() -> engine::Routine {
        co_await engine::Wait::Frame();
        log.push_back("stopping");
        f.world.routines().Stop(self);
        co_await engine::Wait::Frame();
        log.push_back("never");
    });
    const engine::RoutineHandle other = f.world.routines().Start(Wait(log, engine::Wait::Frame(), "other"));
    EXPECT_TRUE(f.world.routines().IsRunning(other));
    // Stopped before any frame has run, so this routine logs its beginning but never resumes.
    f.world.routines().Stop(other);
    f.Steps(3);

    EXPECT_EQ(log, (Log{"other begins", "stopping"}));
    EXPECT_FALSE(f.world.routines().IsRunning(self));
    EXPECT_FALSE(f.world.routines().IsRunning(other));
}

TEST(RoutineSchedulerTest, AnExceptionLeavesTheRoutineAndReachesTheFrame) {
    FrameFixture f;
    f.world.routines().Start([]() -> engine::Routine {
        co_await engine::Wait::Frame();
        throw std::runtime_error("broken routine");
    });
    // The exception passes through the frame to whoever ticks it. The failed routine is removed,
    // so the next frame runs normally and does not throw again.
    EXPECT_THROW(f.Step(), std::runtime_error);
    EXPECT_EQ(f.world.routines().count(), 0u);
    EXPECT_NO_THROW(f.Step());
}
