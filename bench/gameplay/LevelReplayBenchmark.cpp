#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/log/LogRegistry.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "tools/levels/LevelRunner.hpp"

namespace {

std::vector<LevelFile> ShippedLevels() {
    std::vector<LevelFile> levels;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels")) {
        if (entry.path().extension() == ".json") {
            if (auto level = LevelFileReader::Read(entry.path()))
                levels.push_back(level.value());
        }
    }
    return levels;
}

// Every shipped solution played at 60 frames per second on one booted game, as `rollway-levels verify`
// plays them; the counter says how many seconds of play pass per second of computing, the start of
// each level (its change from the one before) included in the computing.
void ReplayEveryShippedSolution(benchmark::State& state) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    std::vector<LevelFile> levels = ShippedLevels();
    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    runner.Start(levels.front(), 60);  // the boot, once, outside the measure
    long frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const LevelFile& level : levels) {
            runner.Start(level, 60);
            for (HintDirection move : level.hintDirections) runner.Swipe(move);
            frames += runner.frames();
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_real_time"] = (static_cast<double>(frames) / 60.0) / wall;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(ReplayEveryShippedSolution)->Unit(benchmark::kMillisecond);

// The frames of the level with the most marbles while its marbles roll.
void FrameOfTheLargestLevelWhileRolling(benchmark::State& state) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    std::vector<LevelFile> levels = ShippedLevels();
    const LevelFile& largest =
        *std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
            return a.marbles.size() + a.points.size() < b.marbles.size() + b.points.size();
        });
    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        runner.Start(largest, 60);
        auto start = std::chrono::steady_clock::now();
        for (HintDirection move : largest.hintDirections) runner.Swipe(move);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += runner.frames();
    }
    state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(frames);
    state.SetLabel(largest.name);
}
BENCHMARK(FrameOfTheLargestLevelWhileRolling)->Unit(benchmark::kMillisecond);

// What a replay costs before its first move on the booted game: the change of level, the build, and
// putting back the state every replay starts from.
void StartOfAReplay(benchmark::State& state) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    std::vector<LevelFile> levels = ShippedLevels();
    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    runner.Start(levels.front(), 60);
    std::size_t next = 0;
    for (auto _ : state) {
        runner.Start(levels[next], 60);
        next = (next + 1) % levels.size();
    }
}
BENCHMARK(StartOfAReplay)->Unit(benchmark::kMicrosecond);

}  // namespace
