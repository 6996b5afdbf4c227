/*
 * Times the start of the whole game and then its ordinary frames, using a fake platform and a
 * manual clock. Each step advances a sixtieth of a second and ticks the application.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "app/startup/Application.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/scene/ManualClock.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

// The whole game, headless, from a clean process state.
struct Game {
    engine::ManualClock clock;
    // Declared after the clock, whose address it is given, so that it is destroyed first.
    std::unique_ptr<Application> app;

    Game() {
        ApplicationOptions options;
        options.assetsDir = ROLLWAY_ASSETS_DIR;
        options.seed = 7;
        app = std::make_unique<Application>(options, std::make_unique<engine::FakePlatform>(), &clock);
        app->Boot();
    }
    void Step() {
        clock.Advance(1.0 / 60.0);
        app->Tick();
    }
};

void BootToGameInitialized(benchmark::State& state) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    for (auto _ : state) {
        // Both building and tearing down the game fall inside the timing.
        Game game;
        while (!Contexts::sharedInstance().app().isGameInitialized()) {
            game.Step();
        }
    }
}
BENCHMARK(BootToGameInitialized)->Unit(benchmark::kMillisecond);

void ApplicationFrameInGame(benchmark::State& state) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    Game game;
    // Twenty frames, a third of a second of game time, pass before timing begins.
    for (int i = 0; i < 20; ++i) {
        game.Step();
    }
    for (auto _ : state) {
        game.Step();
    }
}
BENCHMARK(ApplicationFrameInGame)->Unit(benchmark::kMicrosecond);

}  // namespace
