#pragma once

class ConfigContext;

// The coin amounts the game pays, drawn from the configuration; the forms without a context read the
// shared one.
class CurrencyService {
public:
    CurrencyService() = delete;

    // A whole number from CurrencyFromLevelCompleteMin to CurrencyFromLevelCompleteMax, both included.
    static int CurrencyFromLevelComplete();
    static int CurrencyFromLevelComplete(ConfigContext& config);
    static int CurrencyFromRewarded();
    // The multiplier the rewarded video offers after the level of this index: 2, 3, 2, 10, repeating.
    static int LevelCompleteMultiplier(int levelIndex);
};
