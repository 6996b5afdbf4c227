#pragma once

class ConfigContext;

// Level indices held against the configured levels. Stored progress and level requests come from
// outside the running level (the preference store, buttons, debug actions), so they are checked here
// before anything indexes the level list with them.
class LevelProgress {
public:
    LevelProgress() = delete;

    // The number of configured levels; 0 (with an error line) when no game configuration is set.
    static int LevelCount(const ConfigContext& config);

    // The stored highest level, or 0 when it names no configured level (warned about once per run).
    static int StoredHighestLevel(int levelCount);

    // index itself when it names a level; past the last level the first one, before the first level
    // the last one. -1 when there are no levels.
    static int WrapLevelIndex(int index, int levelCount);
};
