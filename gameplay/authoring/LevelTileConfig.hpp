#pragma once

#include <vector>

#include "gameplay/authoring/LevelTile.hpp"

// The tiles that level building may place, as a configuration asset would list them.
class LevelTileConfig {
public:
    std::vector<LevelTile> Tiles;
};
