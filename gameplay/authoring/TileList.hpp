#pragma once

#include <cstddef>
#include <vector>

#include "gameplay/authoring/MarbleTile.hpp"

// The tile variants of one kind, indexed by tile type (the connection mask of Grid::GetTileType).
class TileList {
public:
    std::vector<MarbleTile> Tiles;

    MarbleTile& operator[](std::size_t index) { return Tiles[index]; }
    const MarbleTile& operator[](std::size_t index) const { return Tiles[index]; }
    std::size_t size() const { return Tiles.size(); }
};
