#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/DataDirectory.hpp"
#include "engine/platform/DesktopPlatform.hpp"
#include "engine/scene/FixedStepClock.hpp"
#include "engine/scene/RealClock.hpp"
#include "shell/config/ConfigError.hpp"
#include "shell/startup/Application.hpp"

namespace {

int Run(const CommandLine& line) {
    std::filesystem::path dataDir = line.dataDir.empty() ? DefaultDataDirectory() : std::filesystem::path(line.dataDir);
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        std::cerr << "rollway: cannot use the data folder " << dataDir << ": " << error.message() << "\n";
        return 1;
    }
    std::unique_ptr<engine::IClock> clock;
    if (line.fps > 0) {
        clock = std::make_unique<engine::FixedStepClock>(line.fps);
    } else {
        clock = std::make_unique<engine::RealClock>();
    }
    engine::DesktopPlatform::Options platformOptions;
    platformOptions.countryOverride = line.country;
    platformOptions.languageOverride = line.language;

    ApplicationOptions options;
    options.assetsDir = ROLLWAY_ASSETS_DIR;
    options.dataDir = dataDir;
    options.headless = true;
    Application app(options, *clock, std::make_unique<engine::DesktopPlatform>(platformOptions));
    try {
        app.Boot();
    } catch (const ConfigError& broken) {
        std::cerr << "rollway: " << broken.what() << "\n";
        return 1;
    }
    for (int frame = 0; line.frames < 0 || frame < line.frames; ++frame) {
        app.Tick();
    }
    app.Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = ParseCommandLine(args, error);
    if (!line) {
        std::cerr << "rollway: " << error << "\n" << kUsage;
        return 2;
    }
    if (line->help) {
        std::cout << kUsage;
        return 0;
    }
    if (!line->headless) {
        std::cerr << "rollway: the window is not available in this build yet; run with --headless\n";
        return 1;
    }
    return Run(*line);
}
