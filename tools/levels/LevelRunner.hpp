#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/levelfile/LevelFile.hpp"
#include "model/game/GameTypes.hpp"

class Application;
class RandomService;

namespace engine {
class ManualClock;
class MemoryPreferenceStore;
class World;
}  // namespace engine

// Plays levels on the real game, headless. The whole application boots once, with its configuration,
// level files and templates; each Start then puts the level in the place of the first level and builds
// it through the game's own change of level, and swipes go in as the input system would publish them.
// What a replay could inherit from the one before (the clock, the time toward the next fixed step, the
// random sequences, the stored progress) is put back as it was when the game started, so that a replay
// gives the same result whatever was played before it.
class LevelRunner {
public:
    enum class Outcome { Running, Won, Lost };

    struct MoveResult {
        bool fitted = false;  // the swipe found a connection and the marble started rolling
        Outcome outcome = Outcome::Running;
    };

    explicit LevelRunner(std::filesystem::path assetsDir);
    ~LevelRunner();
    LevelRunner(const LevelRunner&) = delete;
    LevelRunner& operator=(const LevelRunner&) = delete;

    // Builds the level afresh, played at framesPerSecond. False when the level could not be built (a
    // rejected file, a broken start-up); the runner stays usable for another level.
    bool Start(const LevelFile& level, int framesPerSecond);
    // Why Start failed: the level checks' messages, each beginning with the level's name, or what went
    // wrong with the game around it.
    const std::vector<std::string>& problems() const { return _problems; }
    // One swipe, then the frames until every marble rests again or the level is decided.
    MoveResult Swipe(HintDirection direction);
    Outcome outcome() const;
    // The marbles' resting places, the same for the same position on the board.
    std::string StateKey() const;
    // Frames played since the level was built.
    int frames() const { return _frames; }
    // The running game's world, for a picture of the board; none before the first Start.
    engine::World* world() const;

private:
    // The start-up once: the game up to its first level, and the state every replay starts from.
    bool Boot();
    bool Use(const LevelFile& level);
    void Step();
    bool LevelReady(int previousLevel) const;
    bool Resting() const;
    int ValidInputs(bool value) const;

    std::filesystem::path _assetsDir;
    double _step = 1.0 / 60.0;
    std::unique_ptr<engine::ManualClock> _clock;
    std::unique_ptr<Application> _app;
    std::optional<bool> _booted;
    // The level file that stands in for the first level now.
    std::optional<LevelFile> _level;
    std::unique_ptr<engine::MemoryPreferenceStore> _storedAtStart;
    std::unique_ptr<RandomService> _appRandomAtStart;
    std::unique_ptr<RandomService> _viewRandomAtStart;
    std::unique_ptr<RandomService> _gameRandomAtStart;
    int _firstMarble = 0;
    int _frames = 0;
    std::vector<std::string> _problems;
    std::vector<std::string> _bootProblems;
};
