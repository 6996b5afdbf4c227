#pragma once

#include <filesystem>
#include <string>

#include "gameplay/levelfile/LevelFile.hpp"

class LevelRunner;

// `rollway-levels render`: the board as a player first sees it, framed by the game's camera and drawn by
// its own renderer on the software device into a PNG the size of a portrait phone screen, so that a board
// can be looked at without a display. The screens over the board (menus, heads-up display) are left out.
class LevelPicture {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // Builds the level on the runner and writes the picture; false with the reason in error.
    static bool Render(LevelRunner& runner, const LevelFile& level, const std::filesystem::path& out,
                       std::string& error);
};
