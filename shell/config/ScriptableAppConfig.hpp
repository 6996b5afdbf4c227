#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "model/config/IAppConfig.hpp"
#include "shell/config/SearchableConfigAsset.hpp"
#include "shell/json/ConfigError.hpp"

// The application configuration asset, read from its JSON file.
class ScriptableAppConfig final : public SearchableConfigAsset, public IAppConfig {
public:
    // Throws ConfigError naming the file and the field when a field is missing or malformed.
    static std::unique_ptr<ScriptableAppConfig> Load(const std::filesystem::path& file);

    int TargetFrameRate() const override { return _targetFrameRate; }
    const std::string& LoggingHost() const override { return _loggingHost; }
    int LoggingPort() const override { return _loggingPort; }
    const std::string& AppId() const override { return _appId; }
    void AppId(std::string value) override { _appId = std::move(value); }

private:
    std::string _appId;
    int _targetFrameRate = 0;
    std::string _loggingHost;
    int _loggingPort = 0;
};
