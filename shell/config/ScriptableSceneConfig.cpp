#include "shell/config/ScriptableSceneConfig.hpp"

#include "shell/json/ConfigJson.hpp"

std::unique_ptr<ScriptableSceneConfig> ScriptableSceneConfig::Load(const std::filesystem::path& file) {
    const ConfigJson json = ConfigJson::ParseFile(file);
    auto config = std::make_unique<ScriptableSceneConfig>();
    config->_startIndex = json.Int("StartIndex");
    config->_endIndex = json.Int("EndIndex");
    // Index 0 is the application scene, which is loaded already; the range must hold the game scene.
    if (config->_startIndex < 1) {
        json.Fail("StartIndex", "must be at least 1");
    }
    if (config->_endIndex <= config->_startIndex) {
        json.Fail("EndIndex", "must be greater than StartIndex");
    }
    return config;
}
