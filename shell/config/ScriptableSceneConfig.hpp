#pragma once

#include <filesystem>
#include <memory>

#include "model/config/ISceneConfig.hpp"
#include "shell/config/SearchableConfigAsset.hpp"
#include "shell/json/ConfigError.hpp"

// The scene configuration asset, read from its JSON file.
class ScriptableSceneConfig final : public SearchableConfigAsset, public ISceneConfig {
public:
    // Throws ConfigError naming the file and the field when a field is missing or malformed.
    static std::unique_ptr<ScriptableSceneConfig> Load(const std::filesystem::path& file);

    int StartIndex() const override { return _startIndex; }
    int EndIndex() const override { return _endIndex; }

private:
    int _startIndex = 0;
    int _endIndex = 0;
};
