/*
 * Stands in for the loaded configuration wherever code takes an IGameConfig. A test writes the
 * fields it needs and passes the object on; each getter reads its field at the time of the call,
 * so a change made halfway through a test is seen by the next call. Nothing is checked, so a test
 * can also set combinations that a loader would refuse.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/config/IGameConfig.hpp"

// A game configuration for tests: every value is a public field, zero or empty unless a test sets it.
class FakeGameConfig : public IGameConfig {
public:
    engine::LayerMask currencyCollectionMask{};
    int currencyFromRewarded = 0;
    int currencyFromLevelCompleteMin = 0;
    int currencyFromLevelCompleteMax = 0;
    float speed = 0.0f;
    std::vector<std::string> levels;
    std::vector<std::string> bonusLevels;
    int bonusLevelInterval = 0;
    float bonusLevelCoinDistance = 0.0f;
    float swipeThreshold = 0.0f;
    float swipeResetThreshold = 0.0f;
    int ratePopupLevelStart = 0;
    // Starts at 1, unlike the other numbers, so a test that wants 0 has to say so.
    int ratePopupLevelInterval = 1;
    int adReward = 0;
    int baseThemeCost = 0;
    int themeCostIncrease = 0;
    int minLevelForSkip = 0;
    int maxTutorialLevel = 0;
    // Without a value by default, which is not the same as an empty string when compared.
    std::optional<std::string> abTest;
    std::optional<std::string> abGroup;
    int firstAdFreeSeconds = 0;
    int adFreeSeconds = 0;
    int adFreeSkips = 0;
    bool useRemoteConfig = false;
    glm::vec2 referenceResolution{};
    // Counts the calls to ActivateFetched, for tests to check; no getter of the interface returns
    // it.
    int activations = 0;

    // Changes no value and does not look at useRemoteConfig. A test that needs new values after an
    // activation must set the fields itself.
    void ActivateFetched() override { ++activations; }
    engine::LayerMask CurrencyCollectionMask() const override { return currencyCollectionMask; }
    int CurrencyFromRewarded() const override { return currencyFromRewarded; }
    int CurrencyFromLevelCompleteMin() const override { return currencyFromLevelCompleteMin; }
    int CurrencyFromLevelCompleteMax() const override { return currencyFromLevelCompleteMax; }
    float Speed() const override { return speed; }
    // Hands out a reference to the field itself, so the fake must outlive its users, and resizing
    // the list can invalidate references to its elements.
    const std::vector<std::string>& Levels() const override { return levels; }
    const std::vector<std::string>& BonusLevels() const override { return bonusLevels; }
    int BonusLevelInterval() const override { return bonusLevelInterval; }
    float BonusLevelCoinDistance() const override { return bonusLevelCoinDistance; }
    float SwipeThreshold() const override { return swipeThreshold; }
    float SwipeResetThreshold() const override { return swipeResetThreshold; }
    int RatePopupLevelStart() const override { return ratePopupLevelStart; }
    int RatePopupLevelInterval() const override { return ratePopupLevelInterval; }
    int AdReward() const override { return adReward; }
    int BaseThemeCost() const override { return baseThemeCost; }
    int ThemeCostIncrease() const override { return themeCostIncrease; }
    int MinLevelForSkip() const override { return minLevelForSkip; }
    int MaxTutorialLevel() const override { return maxTutorialLevel; }
    const std::optional<std::string>& ABTest() const override { return abTest; }
    const std::optional<std::string>& ABGroup() const override { return abGroup; }
    int FirstAdFreeSeconds() const override { return firstAdFreeSeconds; }
    int AdFreeSeconds() const override { return adFreeSeconds; }
    int AdFreeSkips() const override { return adFreeSkips; }
    bool UseRemoteConfig() const override { return useRemoteConfig; }
    glm::vec2 ReferenceResolution() const override { return referenceResolution; }
};
