#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/levelfile/LevelFile.hpp"
#include "model/game/GameTypes.hpp"

class Application;

namespace engine {
class ManualClock;
}

// Plays one level on the real game, headless: the whole application boots, the level takes the place
// of the first level, and swipes go in as the input system would publish them.
class LevelRunner {
public:
    enum class Outcome { Running, Won, Lost };

    struct MoveResult {
        bool fitted = false;  // the swipe found a connection and the marble started rolling
        Outcome outcome = Outcome::Running;
    };

    LevelRunner(const std::filesystem::path& assetsDir, LevelFile level, int framesPerSecond);
    ~LevelRunner();
    LevelRunner(const LevelRunner&) = delete;
    LevelRunner& operator=(const LevelRunner&) = delete;

    // False when the level could not be built (a rejected file, a broken start-up); problems() says why.
    bool Start();
    // Why Start failed: the level checks' messages, each beginning with the level's name, or what went
    // wrong with the game around it.
    const std::vector<std::string>& problems() const { return _problems; }
    // One swipe, then the frames until every marble rests again or the level is decided.
    MoveResult Swipe(HintDirection direction);
    Outcome outcome() const;
    // The marbles' resting places, the same for the same position on the board.
    std::string StateKey() const;
    int frames() const { return _frames; }

private:
    void Step();
    bool Resting() const;
    int ValidInputs(bool value) const;

    std::filesystem::path _assetsDir;
    LevelFile _level;
    double _step;
    std::unique_ptr<engine::ManualClock> _clock;
    std::unique_ptr<Application> _app;
    int _frames = 0;
    std::vector<std::string> _problems;
};
