#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "SteadyScene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Bitmap.hpp"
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

std::unique_ptr<DesktopLoop> SoftwareLoop(World& world, bool headless) {
    DesktopOptions options;
    options.headless = headless;
    options.softwareRenderer = true;
    options.fps = 60.0;
    options.paced = false;
    return DesktopLoop::Create(world, options);
}

class SteadyFrameAllocations : public ::testing::TestWithParam<FrameSetting> {};

TEST_P(SteadyFrameAllocations, SteadyFramesAllocateNothing) {
    World world;
    std::unique_ptr<DesktopLoop> loop = SoftwareLoop(world, GetParam().headless);
    if (loop == nullptr) {
        GTEST_SKIP() << "no offscreen window";
    }
    Input::Of(world).source(std::make_unique<SteadyScene::SweepingPointer>());
    SteadyScene::Build(world);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        ASSERT_TRUE(loop->Step());
    }

    SteadyScene::contacts() = 0;
    CountingAllocator::Start();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        loop->Step();
    }
    const long allocations = CountingAllocator::Stop();

    EXPECT_EQ(allocations, 0) << "allocations in " << kMeasuredFrames << " steady frames";
    EXPECT_GT(SteadyScene::contacts(), 0) << "the marbles should have touched while measured";
    TweenManager::Default().KillAll();
    world.DestroyAll();
}

INSTANTIATE_TEST_SUITE_P(DesktopLoop, SteadyFrameAllocations,
                         ::testing::Values(FrameSetting{"NullDevice", true},
                                           FrameSetting{"SdlSoftwareDevice", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A burst of sparks of one picture: one call of many quads, each tinted otherwise than the one before. SDL's
// window renderer queues a colour with each copy; the call must allocate nothing although no frame before
// it switched tint as often.
TEST(SoftwareWindowAllocations, ACallSwitchingTintMoreOftenThanAnyBeforeAllocatesNothing) {
    World world;
    std::unique_ptr<DesktopLoop> loop = SoftwareLoop(world, false);
    if (loop == nullptr) {
        GTEST_SKIP() << "no offscreen window";
    }
    RenderDevice& device = loop->renderDevice();
    const auto spark = std::make_shared<Bitmap>(8, 8, Color32(255, 255, 255));
    constexpr int kQuads = 40;
    constexpr Color32 kRed(255, 0, 0, 200);
    constexpr Color32 kGreen(0, 255, 0, 200);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < kQuads; ++i) {
        const auto x = static_cast<float>(8 * (i % 10));
        const auto y = static_cast<float>(8 * (i / 10));
        const int first = static_cast<int>(vertices.size());
        for (const auto& [dx, dy] : std::array<std::array<float, 2>, 4>{{{0, 0}, {8, 0}, {8, 8}, {0, 8}}}) {
            vertices.push_back(Vertex{{x + dx, y + dy}, kRed, {dx / 8.0f, 1.0f - dy / 8.0f}});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + corner);
        }
    }
    // Every frame differs from the one before, so that each is drawn.
    const auto draw = [&](bool alternate, int frame) {
        for (int i = 0; i < kQuads; ++i) {
            const bool red = alternate ? (i + frame) % 2 == 0 : frame % 2 == 0;
            for (int corner = 0; corner < 4; ++corner) {
                vertices[static_cast<std::size_t>(4 * i + corner)].color = red ? kRed : kGreen;
            }
        }
        device.BeginFrame(Color::Black());
        device.DrawTriangles(spark, vertices, indices);
        device.EndFrame();
    };
    // The same quads in the same call, in one tint at a time.
    for (int frame = 0; frame < 10; ++frame) {
        draw(false, frame);
    }

    CountingAllocator::Start();
    for (int frame = 0; frame < 4; ++frame) {
        draw(true, frame);
    }
    const long allocations = CountingAllocator::Stop();

    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace engine
