#pragma once

class Contexts;

// The level count, the completed levels and the current level, for code that has no contexts at hand.
// Reads the shared contexts on every call, so it follows a replaced instance.
class LevelService {
public:
    LevelService() = delete;

    // The number of levels in the game configuration.
    static int LevelCount();
    // The stored highest level: the next level to play. A stored value outside the levels (a shorter
    // level list since it was saved, or a damaged store) reads as 0, the first level.
    static int CompletedLevels();
    // The Game CurrentLevel; 0 before the first level is built.
    static int CurrentLevel();
};
