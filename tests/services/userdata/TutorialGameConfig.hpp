#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/config/IGameConfig.hpp"

// A game configuration of which only the tutorial length matters; everything else is zero or empty.
class TutorialGameConfig final : public IGameConfig {
public:
    explicit TutorialGameConfig(int maxTutorialLevel) : _maxTutorialLevel(maxTutorialLevel) {}

    int MaxTutorialLevel() const override { return _maxTutorialLevel; }

    void ActivateFetched() override {}
    decltype(std::declval<const IGameConfig&>().CurrencyCollectionMask()) CurrencyCollectionMask()
        const override {
        return {};
    }
    int CurrencyFromRewarded() const override { return 0; }
    int CurrencyFromLevelCompleteMin() const override { return 0; }
    int CurrencyFromLevelCompleteMax() const override { return 0; }
    float Speed() const override { return 0.0f; }
    const std::vector<std::string>& Levels() const override { return _none; }
    const std::vector<std::string>& BonusLevels() const override { return _none; }
    int BonusLevelInterval() const override { return 0; }
    float BonusLevelCoinDistance() const override { return 0.0f; }
    float SwipeThreshold() const override { return 0.0f; }
    float SwipeResetThreshold() const override { return 0.0f; }
    int RatePopupLevelStart() const override { return 0; }
    int RatePopupLevelInterval() const override { return 1; }
    int AdReward() const override { return 0; }
    int BaseThemeCost() const override { return 0; }
    int ThemeCostIncrease() const override { return 0; }
    int MinLevelForSkip() const override { return 0; }
    const std::optional<std::string>& ABTest() const override { return _noText; }
    const std::optional<std::string>& ABGroup() const override { return _noText; }
    int FirstAdFreeSeconds() const override { return 0; }
    int AdFreeSeconds() const override { return 0; }
    int AdFreeSkips() const override { return 0; }
    bool UseRemoteConfig() const override { return false; }
    glm::vec2 ReferenceResolution() const override { return {}; }

private:
    int _maxTutorialLevel;
    std::vector<std::string> _none;
    std::optional<std::string> _noText;
};
