#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/log/LogRegistry.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "tests/engine/window/CountingAllocator.hpp"
#include "tests/integration/DesktopGame.hpp"

// What a player's machine runs: whole frames of the desktop loop over the real game, headless through the
// null device and in a window through SDL's software renderer on the offscreen driver (drawing only what
// changed, as it does, or every frame whole), in three steady states; and the start of the program up to its
// first frame drawn. Each prints the allocations it makes.

namespace {

enum class Phase { Splash, IdleBoard, Rolling };

const std::filesystem::path kLevels = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels";
// The largest shipped level.
const std::filesystem::path kLargestLevel = kLevels / "Level99.json";
constexpr double kSplashSeconds = 3600.0;

void UseWindow(bool window) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Warn);
    if (window) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
}

DesktopGame::Options GameOptions(Phase phase, bool window) {
    DesktopGame::Options options;
    options.window = window;
    if (phase == Phase::Splash) {
        options.adNetworkStartSeconds = kSplashSeconds;
    }
    return options;
}

// Brings the game into the phase, a few frames in so that it runs steadily; false if it cannot.
bool Enter(DesktopGame& game, Phase phase, const std::vector<HintDirection>& moves, std::size_t longMove) {
    switch (phase) {
        case Phase::Splash:
            for (int i = 0; i < 30; ++i) game.Step();
            return game.SplashShown();
        case Phase::IdleBoard:
            if (!game.PlayLevel(kLargestLevel)) {
                return false;
            }
            for (int i = 0; i < 120; ++i) game.Step();
            return true;
        case Phase::Rolling:
            if (!game.PlayLevel(kLargestLevel) || moves.size() <= longMove) {
                return false;
            }
            if (!game.PlayMoves({moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(longMove)})) {
                return false;
            }
            game.Swipe(moves[longMove]);
            for (int i = 0; i < 20; ++i) game.Step();
            return game.movingMarbles() > 0;
    }
    return false;
}

bool StillIn(const DesktopGame& game, Phase phase) {
    switch (phase) {
        case Phase::Splash:
            return game.SplashShown();
        case Phase::IdleBoard:
            return true;
        case Phase::Rolling:
            return game.movingMarbles() > 0;
    }
    return false;
}

// The move of the largest level's solution that keeps marbles rolling longest, found by playing it headless;
// the rolling frames are measured in that roll and the roll is played again when it ends.
std::size_t LongestRoll(const std::vector<HintDirection>& moves) {
    DesktopGame game;
    if (!game.ready() || !game.PlayLevel(kLargestLevel)) {
        return 0;
    }
    std::size_t longest = 0;
    int most = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        game.Swipe(moves[i]);
        game.Step();
        int frames = 0;
        while (game.movingMarbles() > 0 && frames < 3600 && game.Step()) {
            ++frames;
        }
        if (frames > most) {
            most = frames;
            longest = i;
        }
        if (!game.StepUntil([&] { return game.Resting(); }, 900)) {
            break;
        }
    }
    return longest;
}

void AppFrame(benchmark::State& state) {
    const auto phase = static_cast<Phase>(state.range(0));
    const bool window = state.range(1) != 0;
    const bool partial = state.range(2) != 0;
    UseWindow(window);
    static const std::vector<HintDirection> moves = [] {
        auto level = LevelFileReader::Read(kLargestLevel);
        return level ? level.value().hintDirections : std::vector<HintDirection>{};
    }();
    static const std::size_t longMove = LongestRoll(moves);
    auto game = std::make_unique<DesktopGame>(GameOptions(phase, window));
    if (!game->ready() || !Enter(*game, phase, moves, longMove)) {
        state.SkipWithError("the game does not reach the state");
        return;
    }
    const auto drawOnlyChanges = [partial](DesktopGame& playing) {
        if (auto* device = dynamic_cast<engine::SdlRenderDevice*>(&playing.loop().renderDevice())) {
            device->partialRedraw(partial);
        }
    };
    drawOnlyChanges(*game);
    long allocations = 0;
    for (auto _ : state) {
        if (!StillIn(*game, phase)) {
            // A roll ends: the same roll again, outside the measure.
            state.PauseTiming();
            game.reset();
            game = std::make_unique<DesktopGame>(GameOptions(phase, window));
            const bool entered = Enter(*game, phase, moves, longMove);
            drawOnlyChanges(*game);
            state.ResumeTiming();
            if (!entered) {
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
    state.SetLabel(!window   ? "null device"
                   : partial ? "software device, changes only"
                             : "software device, whole frames");
}
// partial:0 draws every window frame whole, for comparison with drawing only what changed.
BENCHMARK(AppFrame)
    ->ArgNames({"phase", "window", "partial"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {1}})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({2, 1, 0})
    ->Unit(benchmark::kMicrosecond);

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
