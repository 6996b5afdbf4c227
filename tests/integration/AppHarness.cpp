#include "tests/integration/AppHarness.hpp"

#include "services/random/RandomService.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/TrackingService.hpp"
#include "shell/assets/Assets.hpp"

namespace {
void ResetProcessState() {
    Assets::Reset();
    TrackingService::Instance.reset();
    TimeService::Instance.reset();
    RandomService::App.reset();
    RandomService::View.reset();
    RandomService::Game.reset();
    Contexts::sharedInstance(std::make_unique<Contexts>());
}
}  // namespace

AppHarness::AppHarness(Options options) {
    ResetProcessState();
    auto platform = std::make_unique<engine::FakePlatform>();
    platform->countryCode(options.country);
    _platform = platform.get();
    ApplicationOptions appOptions;
    appOptions.assetsDir = ROLLWAY_ASSETS_DIR;
    appOptions.dataDir = options.dataDir;
    appOptions.headless = true;
    appOptions.seed = options.seed;
    _app = std::make_unique<Application>(appOptions, std::move(platform), &_clock);
}

AppHarness::~AppHarness() {
    _app.reset();
    ResetProcessState();
}

void AppHarness::Boot() { _app->Boot(); }

void AppHarness::Step() {
    _clock.Advance(1.0 / 60.0);
    _app->Tick();
    ++_frame;
}
