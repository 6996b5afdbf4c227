/*
 * Turns a tile grid into a level file structure, or into a message saying why it cannot. Convert
 * collects the occupied cells, makes points, goals and blocks from them, places the marbles, then
 * follows the links from point to point and has CurveOf turn each path into a curve. The map from
 * grid index to point index, filled in the first pass, serves the marbles and the connections.
 * Finally the result is written out and read back, so limits of the file reader show up here.
 */
#include "gameplay/levelfile/GridLevelConverter.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/levelfile/LevelFileWriter.hpp"

namespace {

// Control-point distance of a cubic that follows a quarter circle, per unit of radius.
constexpr float QuarterCircleHandle = 0.5522847f;
// A bend joins the middles of two adjacent cell edges, so its circle is centred on the corner they
// share and has a radius of half a cell.
constexpr float BendRadius = 0.5f;

// Links are tried right, up, left, down, which fixes the order of connections that start at the
// same point.
constexpr std::array<glm::ivec3, 4> Directions{glm::ivec3(1, 0, 0), glm::ivec3(0, 1, 0), glm::ivec3(-1, 0, 0),
                                               glm::ivec3(0, -1, 0)};

// Distinct colours for the marbles other than the player's, in authored order.
constexpr std::array<glm::vec4, 6> MarbleColors{
    glm::vec4(0.91f, 0.30f, 0.24f, 1.0f), glm::vec4(0.20f, 0.60f, 0.86f, 1.0f),
    glm::vec4(0.95f, 0.77f, 0.06f, 1.0f), glm::vec4(0.18f, 0.80f, 0.44f, 1.0f),
    glm::vec4(0.61f, 0.35f, 0.71f, 1.0f), glm::vec4(0.90f, 0.49f, 0.13f, 1.0f)};

std::string CellText(const glm::ivec3& cell) {
    return std::string("(") + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

glm::vec2 Board(const glm::ivec3& cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}
glm::vec2 Board2(const glm::ivec3& direction) {
    return {static_cast<float>(direction.x), static_cast<float>(direction.y)};
}

bool IsPoint(int state) {
    return state == Grid::PointTile || state == Grid::GoalTile;
}

// One piece of a traced path: a straight line, or a quarter circle that enters along `in` and leaves
// along `out`.
struct Piece {
    glm::vec2 from;
    glm::vec2 to;
    glm::vec2 in;
    glm::vec2 out;
    bool bend = false;
};

// Expects at least two cells and one step fewer than cells, where steps[i] leads from cells[i] to
// cells[i + 1]. Returns nothing for a straight path, otherwise three entries per piece plus one.
// The path (0, 0), (1, 0), (1, 1) becomes straight, bend, straight: ten entries.
std::vector<glm::vec2> CurveOf(const std::vector<glm::ivec3>& cells, const std::vector<glm::ivec3>& steps) {
    std::vector<Piece> pieces;
    const auto addStraight = [&pieces](const glm::vec2& from, const glm::vec2& to,
                                       const glm::vec2& direction) {
        if (!pieces.empty() && !pieces.back().bend) {
            pieces.back().to = to;  // a straight piece simply grows
            return;
        }
        pieces.push_back({from, to, direction, direction, false});
    };
    const std::size_t last = cells.size() - 1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const glm::vec2 centre = Board(cells[i]);
        if (i == 0) {
            addStraight(centre, centre + Board2(steps[0]) * 0.5f, Board2(steps[0]));
        } else if (i == last) {
            addStraight(centre - Board2(steps[i - 1]) * 0.5f, centre, Board2(steps[i - 1]));
        } else {
            const glm::vec2 in = Board2(steps[i - 1]);
            const glm::vec2 out = Board2(steps[i]);
            if (in == out) {
                addStraight(centre - in * 0.5f, centre + out * 0.5f, in);
            } else {
                pieces.push_back({centre - in * 0.5f, centre + out * 0.5f, in, out, true});
            }
        }
    }
    if (pieces.size() == 1) {
        return {};  // straight from point to point
    }
    std::vector<glm::vec2> curve{pieces.front().from};
    for (const Piece& piece : pieces) {
        if (piece.bend) {
            // For a bend from (0.5, 0) to (1, 0.5), entering rightwards and leaving upwards, the
            // handles land near (0.776, 0) and (1, 0.224).
            curve.push_back(piece.from + piece.in * (QuarterCircleHandle * BendRadius));
            curve.push_back(piece.to - piece.out * (QuarterCircleHandle * BendRadius));
        } else {
            // Handles at one and two thirds keep the speed even along a straight piece.
            curve.push_back(piece.from + (piece.to - piece.from) / 3.0f);
            curve.push_back(piece.from + (piece.to - piece.from) * (2.0f / 3.0f));
        }
        // Only the end is added, since each piece starts where the previous one ended.
        curve.push_back(piece.to);
    }
    return curve;
}

}  // namespace

Expected<LevelFile> GridLevelConverter::Convert(const Grid& grid, std::string name) {
    // Built before name is moved into the level further down.
    const std::string prefix = (name.empty() ? std::string("level") : name) + ": ";
    const auto fail = [&prefix](const std::string& message) {
        return Expected<LevelFile>::Failure(prefix + message);
    };
    if (grid.Size.z != 1 || grid.Size.x <= 0 || grid.Size.y <= 0) {
        return fail("the grid must be one layer of at least one cell");
    }

    LevelFile level;
    level.name = std::move(name);
    // Reading order, top row first, as the drawing shows the cells.
    std::vector<glm::ivec3> cells;
    // This order also decides the numbering of points, goals and blocks.
    for (int y = grid.Size.y - 1; y >= 0; --y) {
        for (int x = 0; x < grid.Size.x; ++x) {
            if (grid.StateAt({x, y, 0}) != Grid::EmptyTile) {
                cells.emplace_back(x, y, 0);
            }
        }
    }
    if (cells.empty()) {
        return fail("the grid has no tiles");
    }

    std::map<int, int> pointOfCell;  // grid index to point index
    // Both start outside the grid on the far side, so the first cell replaces them.
    glm::ivec2 low(grid.Size.x, grid.Size.y);
    glm::ivec2 high(-1, -1);
    for (const glm::ivec3& cell : cells) {
        const int state = grid.StateAt(cell);
        if (IsPoint(state)) {
            pointOfCell[grid.PositionToIndex(cell)] = static_cast<int>(level.points.size());
            if (state == Grid::GoalTile) {
                LevelFile::Goal goal;
                goal.point = static_cast<int>(level.points.size());
                level.goals.push_back(goal);
            }
            level.points.push_back(Board(cell));
        } else if (state != Grid::TrackTile) {
            return fail("cell " + CellText(cell) + " has the unknown state " + std::to_string(state));
        }
        level.blocks.push_back({glm::ivec2(cell), grid.GetTileType(cell)});
        low = glm::min(low, glm::ivec2(cell));
        high = glm::max(high, glm::ivec2(cell));
    }
    // Width and height are differences, not counts: columns 1 to 4 give x = 1 and width 3, and a
    // single column gives width 0.
    level.levelBounds = {low.x, low.y, high.x - low.x, high.y - low.y};

    // Goal, track and empty cells are all refused. The lookup in pointOfCell cannot miss, because
    // the first pass entered each point cell.
    const auto marbleAt = [&](const glm::ivec3& cell, const std::string& who) -> Expected<int> {
        if (grid.StateAt(cell) != Grid::PointTile) {
            return Expected<int>::Failure(prefix + who + " at " + CellText(cell) +
                                          " must stand on a point without a goal");
        }
        return Expected<int>::Success(pointOfCell.at(grid.PositionToIndex(cell)));
    };
    const auto player = marbleAt(grid.Player, "the player's marble");
    if (!player) {
        return Expected<LevelFile>::Failure(player.error());
    }
    level.player.point = player.value();
    for (std::size_t i = 0; i < grid.Marbles.size(); ++i) {
        const auto point = marbleAt(grid.Marbles[i], "marble " + std::to_string(i));
        if (!point) {
            return Expected<LevelFile>::Failure(point.error());
        }
        LevelFile::Marble marble;
        marble.point = point.value();
        // Colours repeat after the sixth marble: index 6 takes the first one again.
        marble.color = MarbleColors[i % MarbleColors.size()];
        level.marbles.push_back(marble);
    }

    // Trace every link that leaves a point, once per connection.
    std::set<int> usedLinks;
    std::set<int> tracedTracks;
    // The midpoint is the same in either direction: (1, 0) and (2, 0) give (1.5, 0) both ways, so
    // a link has one index.
    const auto linkIndex = [&grid](const glm::ivec3& a, const glm::ivec3& b) {
        return grid.PositionToConnectionIndex((glm::vec3(a) + glm::vec3(b)) * 0.5f);
    };
    for (const glm::ivec3& start : cells) {
        if (!IsPoint(grid.StateAt(start))) {
            continue;
        }
        for (const glm::ivec3& first : Directions) {
            if (!grid.IsConnected(start, start + first) ||
                usedLinks.count(linkIndex(start, start + first)) != 0) {
                continue;
            }
            std::vector<glm::ivec3> path{start};
            std::vector<glm::ivec3> steps;
            glm::ivec3 direction = first;
            // The loop must end: a track cell can be entered only once, and reaching a point, an
            // empty cell or a used track cell leaves it.
            while (true) {
                const glm::ivec3 from = path.back();
                const glm::ivec3 next = from + direction;
                if (grid.StateAt(next) == Grid::EmptyTile) {
                    return fail("the link from " + CellText(from) + " leads to an empty cell");
                }
                usedLinks.insert(linkIndex(from, next));
                path.push_back(next);
                steps.push_back(direction);
                if (IsPoint(grid.StateAt(next))) {
                    break;
                }
                // The set is shared by all traces, so this also catches two different tracks
                // running through one cell.
                if (!tracedTracks.insert(grid.PositionToIndex(next)).second) {
                    return fail("track cell " + CellText(next) +
                                " is passed twice; join crossing tracks at a point");
                }
                std::vector<glm::ivec3> onwards;
                for (const glm::ivec3& d : Directions) {
                    // The link just arrived by is left out. No other link means a dead end, and
                    // two or more mean a junction; both are refused.
                    if (d != -direction && grid.IsConnected(next, next + d)) {
                        onwards.push_back(d);
                    }
                }
                if (onwards.size() != 1) {
                    return fail("track cell " + CellText(next) +
                                " must lead on in exactly one direction, not " +
                                std::to_string(onwards.size()) + "; put a point where tracks meet or end");
                }
                direction = onwards.front();
            }
            const int a = pointOfCell.at(grid.PositionToIndex(start));
            const int b = pointOfCell.at(grid.PositionToIndex(path.back()));
            if (a == b) {
                return fail("the track from " + CellText(start) + " loops back to the same point");
            }
            std::vector<glm::vec2> curve = CurveOf(path, steps);
            if (curve.size() > LevelFileReader::MaxCurvePoints) {
                return fail("the track from " + CellText(start) + " to " + CellText(path.back()) + " needs " +
                            std::to_string(curve.size()) + " curve points, more than the " +
                            std::to_string(LevelFileReader::MaxCurvePoints) +
                            " a level file holds; put a point along it");
            }
            level.connections.push_back({a, b, std::move(curve)});
        }
    }
    for (const glm::ivec3& cell : cells) {
        // Catches track that no trace from a point reached, such as a closed ring without points.
        if (grid.StateAt(cell) == Grid::TrackTile && tracedTracks.count(grid.PositionToIndex(cell)) == 0) {
            return fail("track cell " + CellText(cell) + " does not lie between two points");
        }
    }
    // The tool writes what it converts; a drawing that outgrows the reader's limits (lists, file size)
    // would give a level the game refuses.
    const auto readBack = LevelFileReader::ReadText(LevelFileWriter::Write(level), level.name);
    if (!readBack) {
        return fail("the game would refuse its level file: " + readBack.error().substr(prefix.size()));
    }
    // The level built above is returned; the copy that was read back served only as a check.
    return Expected<LevelFile>::Success(std::move(level));
}
