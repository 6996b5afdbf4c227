#pragma once

#include <string_view>

#include "gameplay/authoring/Grid.hpp"
#include "gameplay/levelfile/Expected.hpp"

// Reads a level drawn as text into a Grid. Cells sit every fourth column and every second line; the
// first drawn line is the top row of the board. Legend:
//
//   o  a level point            -  track straight across, no point (links on its left and right)
//   G  a point with a goal      |  track straight up and down, no point (links above and below)
//   P  the player's marble      .  a bend with a link below and one to the left or right
//   M  another marble           '  a bend with a link above and one to the left or right
//
// Between two cells of a row, "---" links them and three blanks do not; on the line between two rows
// a '|' under a cell links it to the cell below. Marbles and the player stand on points. Track cells
// carry no point: a marble rolls through them, turning a quarter circle at a bend. Lines whose first
// non-blank character is '#' are comments; blank lines before and after the drawing are ignored.
//
//   # Level2: stop at the corner, then roll down
//   P---o
//       |
//   .---'
//   |
//   G
class GridDrawingReader {
public:
    // Errors name the line and column of the drawing, counting comment lines.
    static Expected<Grid> Read(std::string_view text);
};
