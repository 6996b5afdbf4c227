#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/log/LogRegistry.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "tests/engine/window/CountingAllocator.hpp"
#include "tests/integration/DesktopGame.hpp"
#include "tests/integration/SteadyStates.hpp"

// What a player's machine runs: whole frames of the desktop loop over the real game, headless through the
// null device and in a window through SDL's software renderer on the offscreen driver (drawing only what
// changed, as it does, or every frame whole), in every steady state; and the start of the program up to its
// first frame drawn. Each prints the allocations it makes, counted at the C allocator (libraries included)
// in an unsanitized build. With ROLLWAY_BENCH_SCREENSHOTS naming a folder, each window state also writes
// a frame a little way into it there as <state>.png, before it is measured.

namespace {

constexpr int kScreenshotFrame = 8;

void UseWindow(bool window) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Warn);
    if (window) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
}

engine::SdlRenderDevice* SoftwareDevice(DesktopGame& game) {
    return dynamic_cast<engine::SdlRenderDevice*>(&game.loop().renderDevice());
}

// Enters the state on a fresh game; null when it cannot.
std::unique_ptr<DesktopGame> Entered(SteadyState steady, bool window, bool partial) {
    auto game = std::make_unique<DesktopGame>(SteadyStates::Options(steady, window));
    if (!game->ready() || !SteadyStates::Enter(*game, steady)) {
        return nullptr;
    }
    if (engine::SdlRenderDevice* device = SoftwareDevice(*game)) {
        device->partialRedraw(partial);
    }
    return game;
}

void SaveScreenshot(SteadyState steady) {
    const char* folder = std::getenv("ROLLWAY_BENCH_SCREENSHOTS");
    // The benchmark library runs each case several times over.
    static std::set<SteadyState> saved;
    if (folder == nullptr || !saved.insert(steady).second) {
        return;
    }
    std::unique_ptr<DesktopGame> game = Entered(steady, true, true);
    if (game == nullptr) {
        return;
    }
    engine::RenderDevice& device = game->loop().renderDevice();
    device.keepLastFrame(true);
    for (int i = 0; i < kScreenshotFrame && SteadyStates::StillIn(*game, steady); ++i) {
        game->Step();
    }
    std::filesystem::create_directories(folder);
    device.SaveScreenshot(std::filesystem::path(folder) / (std::string(SteadyStates::Name(steady)) + ".png"));
}

void AppFrame(benchmark::State& state) {
    const auto steady = static_cast<SteadyState>(state.range(0));
    const bool window = state.range(1) != 0;
    const bool partial = state.range(2) != 0;
    UseWindow(window);
    if (window && partial) {
        SaveScreenshot(steady);
    }
    std::unique_ptr<DesktopGame> game = Entered(steady, window, partial);
    if (game == nullptr) {
        state.SkipWithError("the game does not reach the state");
        return;
    }
    long allocations = 0;
    for (auto _ : state) {
        if (!SteadyStates::StillIn(*game, steady)) {
            // A roll or an effect ends: the same again, outside the measure.
            state.PauseTiming();
            game.reset();
            game = Entered(steady, window, partial);
            state.ResumeTiming();
            if (game == nullptr) {
                state.SkipWithError("the game does not reach the state again");
                break;
            }
        }
        engine::CountingAllocator::Start();
        game->Step();
        allocations += engine::CountingAllocator::Stop();
    }
    state.counters["allocations/frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetLabel(std::string(SteadyStates::Name(steady)) + (!window   ? ", null device"
                                                              : partial ? ", software device, changes only"
                                                                        : ", software device, whole frames"));
}

void AllStates(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"state", "window", "partial"});
    for (const SteadyState steady : SteadyStates::All()) {
        const auto index = static_cast<std::int64_t>(steady);
        benchmark->Args({index, 0, 1});
        benchmark->Args({index, 1, 1});
        // Every frame drawn whole, for comparison with drawing only what changed.
        benchmark->Args({index, 1, 0});
    }
}
BENCHMARK(AppFrame)->Apply(AllStates)->Unit(benchmark::kMicrosecond);

// Application construction to the first frame drawn: the window or none, the configuration, level files and
// templates, the first scene and its frame.
void BootToFirstFrame(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    UseWindow(window);
    long allocations = 0;
    for (auto _ : state) {
        engine::CountingAllocator::Start();
        auto game = std::make_unique<DesktopGame>(DesktopGame::Options{.window = window});
        if (!game->ready()) {
            engine::CountingAllocator::Stop();
            state.SkipWithError("no window");
            break;
        }
        game->Step();
        allocations += engine::CountingAllocator::Stop();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["allocations"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BootToFirstFrame)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
