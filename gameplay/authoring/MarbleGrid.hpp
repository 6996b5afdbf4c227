#pragma once

#include <string>
#include <vector>

#include "gameplay/authoring/Grid.hpp"
#include "gameplay/authoring/TileList.hpp"

// Assembles a level from a grid: track tiles, hole tiles for the goals, and the two marble templates.
// Templates are named rather than held, as nothing builds scenes from it.
class MarbleGrid {
public:
    std::vector<TileList> MarbleTiles;
    std::vector<TileList> HoleTiles;
    std::string PlayerTemplate;
    std::string MarbleTemplate;
    Grid LevelGrid;
};
