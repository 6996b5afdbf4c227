/*
 * Parses the text in two passes. DrawingLines first drops comment lines and outer blank lines but
 * keeps the file's line numbers for the messages. Read then fills a table of cells, noting each
 * link on its left or upper cell, and afterwards checks each symbol against the links around it
 * while writing tiles, marbles and connections into the grid. The second pass needs the finished
 * table, because a cell's rules depend on neighbours on all four sides. The first problem found
 * ends the reading with a failure.
 */
#include "gameplay/levelfile/GridDrawingReader.hpp"

#include <string>
#include <vector>

namespace {

struct DrawnLine {
    int number = 0;  // in the file, from 1
    std::string text;
};

// A link is stored once, on its left or upper cell; the other cell learns of it by asking that
// neighbour. Line and column are kept for error messages only.
struct Cell {
    char symbol = ' ';
    int line = 0;
    int column = 0;
    bool right = false;  // links to the neighbour on the right and below
    bool down = false;
};

std::string At(int line, int column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Lines lose their trailing blanks, so a position past the end counts as a blank instead of being
// out of range.
char CharAt(const std::string& text, std::size_t column) {
    return column < text.size() ? text[column] : ' ';
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Splits at line feeds and returns the lines that belong to the drawing. A removed comment does
// not count as a row or link line, so it may stand anywhere, while a blank line inside the drawing
// stays and keeps its place in the alternation.
std::vector<DrawnLine> DrawingLines(std::string_view text) {
    std::vector<DrawnLine> lines;
    int number = 0;
    std::size_t start = 0;
    // The test includes the end of the text, so a last line without a line feed is read too; a
    // final line feed merely adds an empty line, which is trimmed below.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string line(text.substr(start, end - start));
        ++number;
        // Must come before the blank test, or an empty line ending in CR LF would not count as
        // blank.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] != '#') {
            // Trailing blanks would otherwise widen the board. For a line of blanks the search
            // gives npos, and npos + 1 wraps to 0, which empties the line.
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back({number, line});
        }
        start = end + 1;
    }
    // The first line left must be a row of cells, since Read takes even indices as rows and odd
    // ones as link lines.
    while (!lines.empty() && IsBlank(lines.front().text)) {
        lines.erase(lines.begin());
    }
    while (!lines.empty() && IsBlank(lines.back().text)) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace

Expected<Grid> GridDrawingReader::Read(std::string_view text) {
    const std::vector<DrawnLine> lines = DrawingLines(text);
    if (lines.empty()) {
        return Expected<Grid>::Failure("the drawing is empty");
    }
    std::size_t longest = 0;
    for (const DrawnLine& line : lines) {
        // Checked before anything is measured: a tab is one character but looks wider, so cells
        // would not sit in the columns where they appear.
        const std::size_t tab = line.text.find('\t');
        if (tab != std::string::npos) {
            return Expected<Grid>::Failure(At(line.number, static_cast<int>(tab) + 1) +
                                           ": tabs are not allowed; draw with blanks");
        }
        longest = std::max(longest, line.text.size());
    }
    // Both divisions round up. Five lines, the longest of 5 characters, give (5 + 1) / 2 = 3 rows
    // and (5 + 3) / 4 = 2 columns. Four characters per column then cover the longest line, so no
    // character goes unchecked.
    const int rows = static_cast<int>(lines.size() + 1) / 2;
    const int columns = static_cast<int>((longest + 3) / 4);

    // cells[row][column], row 0 being the top line of the drawing.
    std::vector<std::vector<Cell>> cells(static_cast<std::size_t>(rows),
                                         std::vector<Cell>(static_cast<std::size_t>(columns)));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DrawnLine& line = lines[i];
        const auto row = static_cast<std::size_t>(i / 2);
        for (int c = 0; c < columns; ++c) {
            const std::size_t column = static_cast<std::size_t>(c) * 4;
            Cell& cell = cells[row][static_cast<std::size_t>(c)];
            if (i % 2 == 0) {
                cell.symbol = CharAt(line.text, column);
                cell.line = line.number;
                cell.column = static_cast<int>(column) + 1;
                const std::string gap = {CharAt(line.text, column + 1), CharAt(line.text, column + 2),
                                         CharAt(line.text, column + 3)};
                // All three characters must match; a partly drawn link such as "-- " is an error,
                // not a gap.
                if (gap == "---") {
                    cell.right = true;
                } else if (gap != "   ") {
                    return Expected<Grid>::Failure(
                        At(line.number, static_cast<int>(column) + 2) +
                        ": cells of a row are linked by \"---\" or apart by three blanks");
                }
            } else {
                const char link = CharAt(line.text, column);
                if (link == '|') {
                    cell.down = true;
                } else if (link != ' ') {
                    return Expected<Grid>::Failure(At(line.number, static_cast<int>(column) + 1) +
                                                   ": only '|' may link a cell to the one below");
                }
                for (std::size_t k = 1; k < 4; ++k) {
                    if (CharAt(line.text, column + k) != ' ') {
                        return Expected<Grid>::Failure(At(line.number, static_cast<int>(column + k) + 1) +
                                                       ": between rows only '|' under a cell may be drawn");
                    }
                }
            }
        }
    }

    Grid grid;
    grid.Resize({columns, rows, 1});
    bool hasPlayer = false;
    // Gives null outside the board, so cells at the edge need no special treatment below.
    const auto cellAt = [&](int row, int column) -> const Cell* {
        if (row < 0 || row >= rows || column < 0 || column >= columns) {
            return nullptr;
        }
        return &cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Cell& cell = *cellAt(row, column);
            // The drawing runs downwards while the grid's y runs upwards: with 3 rows, row 0 gets
            // y = 2 and row 2 gets y = 0.
            const glm::ivec3 position(column, rows - 1 - row, 0);
            const Cell* right = cellAt(row, column + 1);
            const Cell* below = cellAt(row + 1, column);
            const Cell* left = cellAt(row, column - 1);
            const Cell* above = cellAt(row - 1, column);
            const bool linkRight = cell.right;
            const bool linkDown = cell.down;
            const bool linkLeft = left != nullptr && left->right;
            const bool linkUp = above != nullptr && above->down;
            const std::string where = At(cell.line, cell.column);
            // Incoming links count too, so a link drawn from a blank cell to the right or down is
            // caught here, at the blank cell.
            if (cell.symbol == ' ') {
                if (linkRight || linkDown || linkLeft || linkUp) {
                    return Expected<Grid>::Failure(where + ": a link touches this empty cell");
                }
                continue;
            }
            // Also catches links that run off the board, such as a trailing "---" or a '|' on a
            // last link line. After this check Connect is called only towards a cell inside the
            // grid that has a symbol.
            if ((linkRight && (right == nullptr || right->symbol == ' ')) ||
                (linkDown && (below == nullptr || below->symbol == ' '))) {
                return Expected<Grid>::Failure(where + ": a link from this cell leads to an empty cell");
            }
            // A bend needs exactly one side link, which is horizontal without bothSides.
            const bool horizontal = linkLeft || linkRight;
            const bool bothSides = linkLeft && linkRight;
            switch (cell.symbol) {
                case 'P':
                    if (hasPlayer) {
                        return Expected<Grid>::Failure(where + ": a second player's marble; draw P once");
                    }
                    hasPlayer = true;
                    grid.Player = position;
                    grid.StateAt(position, Grid::PointTile);
                    break;
                case 'M':
                    grid.Marbles.push_back(position);
                    grid.StateAt(position, Grid::PointTile);
                    break;
                case 'o':
                    grid.StateAt(position, Grid::PointTile);
                    break;
                case 'G':
                    grid.StateAt(position, Grid::GoalTile);
                    break;
                case '-':
                    if (!bothSides || linkUp || linkDown) {
                        return Expected<Grid>::Failure(
                            where + ": '-' needs links on its left and right and none above or below");
                    }
                    grid.StateAt(position, Grid::TrackTile);
                    break;
                case '|':
                    if (!linkUp || !linkDown || horizontal) {
                        return Expected<Grid>::Failure(
                            where + ": '|' needs links above and below and none at its sides");
                    }
                    grid.StateAt(position, Grid::TrackTile);
                    break;
                case '.':
                case '\'': {
                    const bool downward = cell.symbol == '.';
                    // For '.' downward is true, so the test demands a link below and none above;
                    // for the apostrophe it is false and the demand is reversed.
                    if (!horizontal || bothSides || linkUp == downward || linkDown != downward) {
                        return Expected<Grid>::Failure(where + ": '" + cell.symbol +
                                                       "' is a bend: one link to the left or right and one " +
                                                       (downward ? "below" : "above") + ", nothing else");
                    }
                    grid.StateAt(position, Grid::TrackTile);
                    break;
                }
                default:
                    return Expected<Grid>::Failure(where + ": unknown cell '" + std::string(1, cell.symbol) +
                                                   "'; the legend is o G P M - | . '");
            }
            // Only right and down are connected here; the left and upper links were connected when
            // those neighbours were visited.
            if (linkRight) {
                grid.Connect(position, position + glm::ivec3(1, 0, 0));
            }
            if (linkDown) {
                grid.Connect(position, position + glm::ivec3(0, -1, 0));
            }
        }
    }
    if (!hasPlayer) {
        return Expected<Grid>::Failure("the drawing has no player's marble; draw one P");
    }
    return Expected<Grid>::Success(std::move(grid));
}
