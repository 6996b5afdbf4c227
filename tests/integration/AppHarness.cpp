/*
 * Builds a headless application on a fake platform and a manual clock, and moves that clock 1/60 s
 * before each tick.
 */
#include "tests/integration/AppHarness.hpp"

AppHarness::AppHarness(Options options) {
    auto platform = std::make_unique<engine::FakePlatform>();
    platform->countryCode(options.country);
    // Taken before ownership moves into the application; the pointer does not own.
    _platform = platform.get();
    ApplicationOptions appOptions;
    appOptions.assetsDir =
        options.assetsDir.empty() ? std::filesystem::path(ROLLWAY_ASSETS_DIR) : options.assetsDir;
    appOptions.dataDir = options.dataDir;
    appOptions.headless = true;
    appOptions.seed = options.seed;
    _app = std::make_unique<Application>(appOptions, std::move(platform), &_clock);
}

AppHarness::~AppHarness() = default;

void AppHarness::Boot() {
    _app->Boot();
}

void AppHarness::Step() {
    _clock.Advance(1.0 / 60.0);
    _app->Tick();
    ++_frame;
}
