#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/input/Input.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "tests/engine/window/CountingAllocator.hpp"
#include "tests/engine/window/SteadyScene.hpp"

// The whole frame the desktop loop runs (input, pointer events, behaviours, physics, tweens, canvas
// layout, scene and canvas rendering) over the steady-frame scene, headless through the null device and
// through SDL's software renderer on the offscreen driver; with the allocations each frame makes.

namespace {

void DesktopFrame(benchmark::State& state) {
    const bool headless = state.range(0) != 0;
    if (!headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    engine::World world;
    engine::DesktopOptions options;
    options.headless = headless;
    options.softwareRenderer = true;
    options.fps = 60.0;
    options.paced = false;
    std::unique_ptr<engine::DesktopLoop> loop = engine::DesktopLoop::Create(world, options);
    if (loop == nullptr) {
        state.SkipWithError("no window");
        return;
    }
    engine::Input::Of(world).source(std::make_unique<engine::SteadyScene::SweepingPointer>());
    engine::SteadyScene::Build(world);
    for (int i = 0; i < static_cast<int>(engine::SteadyScene::kCycleSeconds * 60.0) + 30; ++i) {
        loop->Step();
    }
    engine::CountingAllocator::Start();
    for (auto _ : state) {
        loop->Step();
    }
    state.counters["allocations/frame"] =
        static_cast<double>(engine::CountingAllocator::Stop()) / static_cast<double>(state.iterations());
    engine::TweenManager::Default().KillAll();
    world.DestroyAll();
}
BENCHMARK(DesktopFrame)->ArgName("headless")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
