#pragma once

class Contexts;

// The coin amounts the game pays, drawn from the configuration.
class CurrencyService {
public:
    CurrencyService() = delete;

    // A whole number from CurrencyFromLevelCompleteMin to CurrencyFromLevelCompleteMax, both included.
    static int CurrencyFromLevelComplete();
    static int CurrencyFromRewarded();
    // The multiplier the rewarded video offers after the level of this index: 2, 3, 2, 10, repeating.
    static int LevelCompleteMultiplier(int levelIndex);
};
