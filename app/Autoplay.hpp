#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "model/game/GameTypes.hpp"

namespace engine {
class ScriptedInputSource;
class World;
}  // namespace engine
class Contexts;

// Plays by itself through the pointer, as a person would: presses play on the main menu and, whenever
// a level lies at rest, drags the next move of that level's stored solution across the board. Its
// events join the window's in the one input path, so a run shows exactly what a player's would. Popups
// are left to whoever watches.
class Autoplay {
public:
    // levels: the level asset names in play order; their files are read from levelsFolder.
    Autoplay(engine::World& world, std::filesystem::path levelsFolder, std::vector<std::string> levels);

    // After every frame: writes the pointer events of the frames to come.
    void AfterFrame(Contexts& contexts);

    // The moves of the level index, or none when its file cannot be read (logged).
    std::vector<HintDirection> SolutionOf(int level) const;

private:
    bool PressPlay(Contexts& contexts);
    bool LevelAtRest(Contexts& contexts) const;
    void Drag(glm::vec2 from, glm::vec2 to);

    engine::World& _world;
    engine::ScriptedInputSource* _script = nullptr;
    std::filesystem::path _levelsFolder;
    std::vector<std::string> _levels;
    int _level = -1;
    std::vector<HintDirection> _moves;
    std::size_t _next = 0;
    int _menuFrames = 0;
    int _wait = 0;
};
