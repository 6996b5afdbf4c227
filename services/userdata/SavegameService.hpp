#pragma once

#include <string>

class ConfigContext;

// The player's progress. It keeps no state of its own: every operation reads or writes the process's
// preference store at once.
class SavegameService {
public:
    SavegameService() = delete;

    // The level play starts at: one past the highest completed level, 0 again after the last one.
    static int HighestLevel();
    static void HighestLevel(int level);

    static bool TutorialComplete();
    static void TutorialComplete(bool value);

    // Hints are free on the tutorial levels (below the game configuration's MaxTutorialLevel);
    // beyond them a hint is unlocked exactly when its key holds 1. The form without a context reads the
    // configuration of the shared one.
    static bool HasHint(int level);
    static bool HasHint(ConfigContext& config, int level);
    static void SetHint(int level, bool isActive);

    static bool IsMoneyClaimedForLevel(int level);
    static void SetMoneyClaimedForLevel(int level);

    static std::string HintKey(int level);
    static std::string MoneyClaimedKey(int level);
};
