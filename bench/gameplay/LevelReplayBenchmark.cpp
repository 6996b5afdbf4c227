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

// Every shipped solution played on the whole game at 60 frames per second; the counter says how many
// seconds of play pass per second of computing.
void ReplayEveryShippedSolution(benchmark::State& state) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    std::vector<LevelFile> levels = ShippedLevels();
    long frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const LevelFile& level : levels) {
            LevelRunner runner(ROLLWAY_ASSETS_DIR, level, 60);
            runner.Start();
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
    long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        LevelRunner runner(ROLLWAY_ASSETS_DIR, largest, 60);
        runner.Start();
        int before = runner.frames();
        auto start = std::chrono::steady_clock::now();
        for (HintDirection move : largest.hintDirections) runner.Swipe(move);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += runner.frames() - before;
    }
    state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(frames);
    state.SetLabel(largest.name);
}
BENCHMARK(FrameOfTheLargestLevelWhileRolling)->Unit(benchmark::kMillisecond);

}  // namespace
