#include "app/MakeDesktopPlatform.hpp"

#include <utility>

#include "app/CommandLine.hpp"
#include "shell/config/ScriptableAppConfig.hpp"
#include "shell/json/ConfigError.hpp"

std::unique_ptr<engine::DesktopPlatform> MakeDesktopPlatform(const CommandLine& line,
                                                             const std::filesystem::path& assetsDir) {
    engine::DesktopPlatform::Options options;
    options.countryOverride = line.country;
    options.languageOverride = line.language;
    try {
        options.identifier = ScriptableAppConfig::Load(assetsDir / "config" / "AppConfig.json")->AppId();
    } catch (const ConfigError&) {
        // Booting reads the same file and stops with its error; saying it twice helps nobody.
    }
    return std::make_unique<engine::DesktopPlatform>(std::move(options));
}
