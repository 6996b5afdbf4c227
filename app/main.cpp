#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/DataDirectory.hpp"
#include "app/startup/Application.hpp"
#include "engine/platform/DesktopPlatform.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "shell/json/ConfigError.hpp"

namespace {

int Run(const CommandLine& line) {
    std::filesystem::path dataDir =
        line.dataDir.empty() ? DefaultDataDirectory() : std::filesystem::path(line.dataDir);
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        std::cerr << "rollway: cannot use the data folder " << dataDir << ": " << error.message() << "\n";
        return 1;
    }
    engine::DesktopPlatform::Options platformOptions;
    platformOptions.countryOverride = line.country;
    platformOptions.languageOverride = line.language;

    ApplicationOptions options;
    options.assetsDir = ROLLWAY_ASSETS_DIR;
    options.dataDir = dataDir;
    options.headless = line.headless;
    Application app(options, std::make_unique<engine::DesktopPlatform>(platformOptions));

    engine::DesktopOptions desktop;
    desktop.headless = line.headless;
    desktop.frames = line.frames > 0 ? line.frames : 0;
    desktop.fps = line.fps;
    desktop.screenshot = line.screenshot;
    // The offscreen video driver has no graphics hardware behind it.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    desktop.softwareRenderer = driver != nullptr && std::string_view(driver) == "offscreen";
    // The window comes first: without a display there is nothing to start.
    auto loop = engine::DesktopLoop::Create(app.world(), desktop);
    if (!loop) {
        return 1;
    }
    try {
        app.Boot();
    } catch (const ConfigError& broken) {
        std::cerr << "rollway: " << broken.what() << "\n";
        return 1;
    }
    loop->afterFrame([&app] { app.AfterFrame(); });
    return loop->Run();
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
    return Run(*line);
}
