#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "model/config/IGameConfig.hpp"
#include "shell/config/SearchableConfigAsset.hpp"
#include "shell/json/ConfigError.hpp"

// The game configuration asset, read from its JSON file. Its five remotely configurable values change
// only through ActivateFetched, in memory: every run starts from the file's values.
class ScriptableGameConfig final : public SearchableConfigAsset, public IGameConfig {
public:
    // Where ActivateFetched reads the remote value "config": a JSON object text.
    using RemoteConfigSourceFunction = std::function<std::string()>;

    // Throws ConfigError naming the file and the field when a field is missing or malformed.
    static std::unique_ptr<ScriptableGameConfig> Load(const std::filesystem::path& file);

    // A source that reads a text resource file on every call; an unreadable file gives "" (and a warning).
    static RemoteConfigSourceFunction TextResourceSource(std::filesystem::path file);
    // The value "config" that the remote configuration service holds now (its default until a fetch
    // was activated).
    static RemoteConfigSourceFunction RemoteConfigServiceSource();

    void RemoteConfigSource(RemoteConfigSourceFunction source) { _remoteConfigSource = std::move(source); }

    // Applies "Game.ABTest", "Game.ABGroup", "Game.FirstAdFreeSeconds", "Game.AdFreeSeconds" and
    // "Game.AdFreeSkips" of the remote value in this order. Remote text is outside input: what is not
    // valid JSON, not an object, missing or of the wrong type is logged as a warning and leaves the
    // values it would have replaced as they were; the rest still applies.
    void ActivateFetched() override;

    engine::LayerMask CurrencyCollectionMask() const override { return _currencyCollectionMask; }
    int CurrencyFromRewarded() const override { return _currencyFromRewarded; }
    int CurrencyFromLevelCompleteMin() const override { return _currencyFromLevelCompleteMin; }
    int CurrencyFromLevelCompleteMax() const override { return _currencyFromLevelCompleteMax; }
    float Speed() const override { return _speed; }
    const std::vector<std::string>& Levels() const override { return _levels; }
    const std::vector<std::string>& BonusLevels() const override { return _bonusLevels; }
    int BonusLevelInterval() const override { return _bonusLevelInterval; }
    float BonusLevelCoinDistance() const override { return _bonusLevelCoinDistance; }
    float SwipeThreshold() const override { return _swipeThreshold; }
    float SwipeResetThreshold() const override { return _swipeResetThreshold; }
    int RatePopupLevelStart() const override { return _ratePopupLevelStart; }
    int RatePopupLevelInterval() const override { return _ratePopupLevelInterval; }
    int AdReward() const override { return _adReward; }
    int BaseThemeCost() const override { return _baseThemeCost; }
    int ThemeCostIncrease() const override { return _themeCostIncrease; }
    int MinLevelForSkip() const override { return _minLevelForSkip; }
    int MaxTutorialLevel() const override { return _maxTutorialLevel; }
    const std::optional<std::string>& ABTest() const override { return _aBTest; }
    const std::optional<std::string>& ABGroup() const override { return _aBGroup; }
    int FirstAdFreeSeconds() const override { return _firstAdFreeSeconds; }
    int AdFreeSeconds() const override { return _adFreeSeconds; }
    int AdFreeSkips() const override { return _adFreeSkips; }
    bool UseRemoteConfig() const override { return _useRemoteConfig; }
    glm::vec2 ReferenceResolution() const override { return _referenceResolution; }

private:
    engine::LayerMask _currencyCollectionMask;
    int _currencyFromRewarded = 0;
    int _currencyFromLevelCompleteMin = 0;
    int _currencyFromLevelCompleteMax = 0;
    float _speed = 0.0f;
    std::vector<std::string> _levels;
    std::vector<std::string> _bonusLevels;
    int _bonusLevelInterval = 0;
    float _bonusLevelCoinDistance = 0.0f;
    float _swipeThreshold = 0.0f;
    float _swipeResetThreshold = 0.0f;
    int _ratePopupLevelStart = 0;
    int _ratePopupLevelInterval = 0;
    int _adReward = 0;
    int _baseThemeCost = 0;
    int _themeCostIncrease = 0;
    int _minLevelForSkip = 0;
    int _maxTutorialLevel = 0;
    std::optional<std::string> _aBTest;
    std::optional<std::string> _aBGroup;
    int _firstAdFreeSeconds = 0;
    int _adFreeSeconds = 0;
    int _adFreeSkips = 0;
    bool _useRemoteConfig = false;
    glm::vec2 _referenceResolution{0.0f, 0.0f};

    RemoteConfigSourceFunction _remoteConfigSource;
};
