#pragma once

#include <string>

#include "gameplay/authoring/Grid.hpp"
#include "gameplay/levelfile/Expected.hpp"
#include "gameplay/levelfile/LevelFile.hpp"

// Turns a grid into a level file. One cell is one board unit, so the track lengths and the marble and
// goal sizes keep the proportions of a board tile: every level point sits on a cell centre, and a
// connection runs from one point through any track cells to the next point. Straight runs become
// straight connections; a run that turns becomes a chain of cubic segments, quarter circles of half a
// cell inside bend cells and straight pieces elsewhere, so a marble always arrives at a point straight
// along the last half cell. Every non-empty cell gets a block whose mesh index is its tile type. The
// stored solution stays empty.
class GridLevelConverter {
public:
    static Expected<LevelFile> Convert(const Grid& grid, std::string name);
};
