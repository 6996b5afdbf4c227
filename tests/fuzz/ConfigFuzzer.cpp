// Any bytes as each configuration file and as the remote configuration: a loader either loads or
// throws ConfigError; the remote text is applied or refused with a warning. Any other exception
// escapes and is reported as a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/LogRegistry.hpp"
#include "shell/config/ScriptableAppConfig.hpp"
#include "shell/config/ScriptableGameConfig.hpp"
#include "shell/config/ScriptableSceneConfig.hpp"
#include "shell/config/ScriptableServiceConfig.hpp"
#include "shell/config/ScriptableThemesConfig.hpp"
#include "shell/config/ScriptableViewConfig.hpp"
#include "shell/json/ConfigError.hpp"
#include "tests/fuzz/FuzzInputFile.hpp"

namespace {

const std::filesystem::path kAssets = ROLLWAY_ASSETS_DIR;

template <class Load>
void Try(Load load) {
    try {
        load();
    } catch (const ConfigError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<ScriptableGameConfig> game = [] {
        engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
        return ScriptableGameConfig::Load(kAssets / "config" / "GameConfig.json");
    }();
    const std::filesystem::path& file = FuzzInputFile(data, size);
    Try([&] { ScriptableSceneConfig::Load(file); });
    Try([&] { ScriptableAppConfig::Load(file); });
    Try([&] { ScriptableGameConfig::Load(file); });
    Try([&] { ScriptableViewConfig::Load(file); });
    Try([&] { ScriptableServiceConfig::Load(file); });
    Try([&] { ScriptableThemesConfig::Load(file, kAssets / "themes"); });
    const std::string remote(reinterpret_cast<const char*>(data), size);
    game->RemoteConfigSource([&remote] { return remote; });
    game->ActivateFetched();
    return 0;
}
