/*
 * Checks that a scene which has settled runs its frames without allocating memory, once on the
 * null device and once on SDL's software device. The loop first steps through a warm-up so that
 * containers can grow to their full size, then a counting allocator is switched on for the
 * measured steps alone. The scene's contact counter shows that physics was really at work
 * meanwhile.
 */
#include <memory>

#include <gtest/gtest.h>

#include "SteadyScene.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "tests/engine/window/CountingAllocator.hpp"

namespace engine {
namespace {

// Longer than one whole cycle of the scene: by then each list has held its most.
constexpr int kWarmUpFrames = static_cast<int>(SteadyScene::kCycleSeconds * 60.0) + 30;
// At 60 frames per second this is about 1.7 seconds, roughly a quarter of the scene's cycle. It
// has to stay long enough for a trigger contact to begin, or the contact check fails.
constexpr int kMeasuredFrames = 100;

// One device to run on. The name becomes the last part of the test's name, so it may hold only
// letters, digits and underscores.
struct FrameSetting {
    const char* name;
    bool headless;
};

class SteadyFrameAllocations : public ::testing::TestWithParam<FrameSetting> {};

TEST_P(SteadyFrameAllocations, SteadyFramesAllocateNothing) {
    World world;
    DesktopOptions options;
    options.headless = GetParam().headless;
    options.softwareRenderer = true;
    // The warm-up length is worked out for 60 frames per second, so the two have to change
    // together.
    options.fps = 60.0;
    options.paced = false;
    std::unique_ptr<DesktopLoop> loop = DesktopLoop::Create(world, options);
    if (loop == nullptr) {
        GTEST_SKIP() << "no offscreen window";
    }
    Input::Of(world).source(std::make_unique<SteadyScene::SweepingPointer>());
    SteadyScene::Build(world);
    // 6.2831853 * 60 cuts down to 376, and 30 more make 406 frames.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        ASSERT_TRUE(loop->Step());
    }

    // The count has been growing through the warm-up, so it is cleared to cover the measured
    // frames only.
    SteadyScene::contacts() = 0;
    CountingAllocator::Start();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        loop->Step();
    }
    // Stopped before the checks, since building their messages may allocate.
    const long allocations = CountingAllocator::Stop();

    EXPECT_EQ(allocations, 0) << "allocations in " << kMeasuredFrames << " steady frames";
    EXPECT_GT(SteadyScene::contacts(), 0) << "the marbles should have touched while measured";
    // The tweens loop without end in a manager that outlives this world, so they are killed before
    // the objects they change are destroyed.
    TweenManager::Default().KillAll();
    world.DestroyAll();
}

INSTANTIATE_TEST_SUITE_P(DesktopLoop, SteadyFrameAllocations,
                         ::testing::Values(FrameSetting{"NullDevice", true},
                                           FrameSetting{"SdlSoftwareDevice", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
