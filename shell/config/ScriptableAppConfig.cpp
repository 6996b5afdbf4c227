/*
 * Builds the application configuration from its JSON file. Load copies the fields one by one and
 * checks each number right after reading it, so the first bad field in reading order is the one
 * reported.
 */
#include "shell/config/ScriptableAppConfig.hpp"

#include "shell/json/ConfigJson.hpp"

std::unique_ptr<ScriptableAppConfig> ScriptableAppConfig::Load(const std::filesystem::path& file) {
    const ConfigJson json = ConfigJson::ParseFile(file);
    auto config = std::make_unique<ScriptableAppConfig>();
    config->_appId = json.String("AppId");
    config->_targetFrameRate = json.Int("TargetFrameRate");
    if (config->_targetFrameRate <= 0) {
        json.Fail("TargetFrameRate", "must be positive");
    }
    config->_loggingHost = json.String("LoggingHost");
    config->_loggingPort = json.Int("LoggingPort");
    if (config->_loggingPort < 0 || config->_loggingPort > 65535) {
        json.Fail("LoggingPort", "must be a port number from 0 to 65535");
    }
    return config;
}
