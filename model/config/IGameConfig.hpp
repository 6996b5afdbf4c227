#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/LayerMask.hpp"
#include "model/config/IRemoteConfig.hpp"

// Gameplay, economy and ad-pacing tuning. ABTest, ABGroup, FirstAdFreeSeconds, AdFreeSeconds and
// AdFreeSkips may change when remote configuration is activated; readers see the new values from their
// next read.
class IGameConfig : public IRemoteConfig {
public:
    // Physics layers whose contact with a coin collects it.
    virtual engine::LayerMask CurrencyCollectionMask() const = 0;
    virtual int CurrencyFromRewarded() const = 0;
    // The payout of a completed level is drawn from min to max inclusive.
    virtual int CurrencyFromLevelCompleteMin() const = 0;
    virtual int CurrencyFromLevelCompleteMax() const = 0;
    // Marble speed in world units per second.
    virtual float Speed() const = 0;
    // Level asset names in play order; the level count is their number.
    virtual const std::vector<std::string>& Levels() const = 0;
    virtual const std::vector<std::string>& BonusLevels() const = 0;
    virtual int BonusLevelInterval() const = 0;
    // World units between the coins of a bonus level.
    virtual float BonusLevelCoinDistance() const = 0;
    // Squared drag length in screen pixels that makes a swipe.
    virtual float SwipeThreshold() const = 0;
    virtual float SwipeResetThreshold() const = 0;
    virtual int RatePopupLevelStart() const = 0;
    // At least 1.
    virtual int RatePopupLevelInterval() const = 0;
    // Coins for a rewarded video on the skin screen.
    virtual int AdReward() const = 0;
    virtual int BaseThemeCost() const = 0;
    virtual int ThemeCostIncrease() const = 0;
    virtual int MinLevelForSkip() const = 0;
    // Levels below this one have free hints and the tutorial.
    virtual int MaxTutorialLevel() const = 0;
    // A/B test name and group sent with the attribution session; no value when configured as null.
    virtual const std::optional<std::string>& ABTest() const = 0;
    virtual const std::optional<std::string>& ABGroup() const = 0;
    virtual int FirstAdFreeSeconds() const = 0;
    virtual int AdFreeSeconds() const = 0;
    virtual int AdFreeSkips() const = 0;
    virtual bool UseRemoteConfig() const = 0;
    // Canvas reference resolution in canvas units.
    virtual glm::vec2 ReferenceResolution() const = 0;
};
