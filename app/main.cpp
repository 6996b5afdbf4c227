#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Autoplay.hpp"
#include "app/CommandLine.hpp"
#include "app/DataDirectory.hpp"
#include "app/DataFolderLock.hpp"
#include "app/MakeDesktopPlatform.hpp"
#include "app/StartAtLevel.hpp"
#include "app/startup/Application.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/log/Logger.hpp"
#include "engine/log/StartupLogBuffer.hpp"
#include "engine/platform/AssetsLocation.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/scene/World.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/logging/LogLineFormatter.hpp"
#include "shell/json/ConfigError.hpp"

namespace {

// The game's logging lives with its application systems; what goes wrong outside them (a store
// moved aside, a level refused, an override ignored, a change the store cannot write at the end)
// must still reach the terminal.
void ReportOutsideTheGamesLogging() {
    engine::LogRegistry::Global().HoldUntilFirstAppender(
        std::make_shared<engine::StartupLogBuffer>(std::make_shared<LogLineFormatter>()));
}

std::optional<std::filesystem::path> AssetsFolder(const CommandLine& line) {
    if (!line.assetsDir.empty()) {
        if (!engine::AssetsLocation::HoldsAssets(line.assetsDir)) {
            std::cerr << "rollway: --assets " << line.assetsDir
                      << " holds no game assets (config/GameConfig.json is missing)\n";
            return std::nullopt;
        }
        return std::filesystem::path(line.assetsDir);
    }
    const std::filesystem::path executable = engine::AssetsLocation::RunningExecutable();
    if (std::optional<std::filesystem::path> found = engine::AssetsLocation::Find(executable)) {
        return found;
    }
    std::cerr << "rollway: cannot find the game's assets; looked in";
    for (const std::filesystem::path& candidate : engine::AssetsLocation::Candidates(executable)) {
        std::cerr << " " << candidate;
    }
    std::cerr << "\n";
    return std::nullopt;
}

// The pretend insets cut into the current window size; a window too small for them keeps no safe area.
void ApplySafeArea(engine::Screen& screen, const std::array<int, 4>& insets) {
    const auto [top, bottom, left, right] = insets;
    const int width = std::max(screen.width() - left - right, 0);
    const int height = std::max(screen.height() - top - bottom, 0);
    screen.safeArea(engine::Rect(static_cast<float>(left), static_cast<float>(bottom),
                                 static_cast<float>(width), static_cast<float>(height)));
}

using Clock = std::chrono::steady_clock;

// How long a player waited for the game: the first frame that shows the main menu, measured from the
// start of the program.
void ReportMainMenuShown(Clock::time_point started, int frame) {
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    char text[80];
    std::snprintf(text, sizeof text, "Main menu shown %.2f s after start, in frame %d", seconds, frame);
    engine::Logger::Get("Startup").Info(text);
}

int Run(const CommandLine& line, Clock::time_point started) {
    const std::optional<std::filesystem::path> assets = AssetsFolder(line);
    if (!assets) {
        return 1;
    }
    std::filesystem::path dataDir =
        line.dataDir.empty() ? DefaultDataDirectory() : std::filesystem::path(line.dataDir);
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        std::cerr << "rollway: cannot use the data folder " << dataDir << ": " << error.message() << "\n";
        return 1;
    }
    // Two programs writing one store would each overwrite the other's progress.
    const DataFolderLock lock(dataDir);
    if (lock.outcome() == DataFolderLock::Outcome::InUse) {
        std::cerr << "rollway: the data folder " << dataDir << " is in use by another Rollway\n";
        return 1;
    }
    if (lock.outcome() == DataFolderLock::Outcome::Unavailable) {
        std::cerr << "rollway: " << lock.reason()
                  << "; another Rollway on the same folder would go unnoticed\n";
    }

    ApplicationOptions options;
    options.assetsDir = *assets;
    options.dataDir = dataDir;
    options.headless = line.headless;
    options.window = !line.headless;
    options.seed = line.seed;
    Application app(options, MakeDesktopPlatform(line, *assets));
    if (!line.headless) {
        // A player in the window closes the test ads; only runs without one need them to end alone.
        engine::sdk::AdNetwork::Current().settings().autoClose = false;
    }

    engine::DesktopOptions desktop;
    desktop.headless = line.headless;
    desktop.frames = line.frames > 0 ? line.frames : 0;
    desktop.fps = line.fps;
    desktop.screenshot = line.screenshot;
    if (line.windowSize) {
        desktop.windowSize = glm::ivec2((*line.windowSize)[0], (*line.windowSize)[1]);
    }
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
    if (line.safeArea) {
        ApplySafeArea(app.world().screen(), *line.safeArea);
    }
    const std::vector<std::string>& levels = app.configs().GameConfig->Levels();
    std::optional<StartAtLevel> startAt;
    if (line.level > 0) {
        if (line.level > static_cast<int>(levels.size())) {
            std::cerr << "rollway: --level " << line.level << " is past the last level (" << levels.size()
                      << ")\n";
            return 2;
        }
        startAt.emplace(line.level - 1);
    }
    std::optional<Autoplay> autoplay;
    if (line.autoplay) {
        autoplay.emplace(app.world(), *assets / "levels", levels);
    }
    bool menuShown = false;
    loop->afterFrame([&app, &line, &startAt, &autoplay, &menuShown, started, &loop] {
        app.AfterFrame();
        if (!menuShown && app.contexts().app().isGameReady()) {
            menuShown = true;
            ReportMainMenuShown(started, loop->framesRun());
        }
        if (startAt) {
            startAt->AfterFrame(app.contexts());
        }
        if (autoplay) {
            autoplay->AfterFrame(app.contexts());
        }
        // Again after every frame, so that the insets follow a resized window.
        if (line.safeArea) {
            ApplySafeArea(app.world().screen(), *line.safeArea);
        }
    });
    const int status = loop->Run();
    // The application closes the store as it ends; its last write must still reach the terminal.
    ReportOutsideTheGamesLogging();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    ReportOutsideTheGamesLogging();
    // Under a file-size limit a write must fail (the store then keeps the change), not end the game.
    std::signal(SIGXFSZ, SIG_IGN);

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
    const int status = Run(*line, started);
    // The store writes what it still holds as it closes; it closes here, while the terminal is still
    // there to hear of a failure, and not among the static objects at exit.
    ReportOutsideTheGamesLogging();
    engine::Preferences::Use(nullptr);
    return status;
}
