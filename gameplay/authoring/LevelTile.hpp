#pragma once

#include <string>

// One entry of a tile configuration: the name of the scene-object template it places.
struct LevelTile {
    std::string Template;

    friend bool operator==(const LevelTile&, const LevelTile&) = default;
};
