/*
 * Checks the index arithmetic of a layered grid and the tile type derived from a cell's
 * neighbours. Counting and index tests set Size directly, while the tile tests call Resize, then
 * mark cells, then connect them, and read the resulting bit mask last. A last test covers the
 * rebuild callbacks.
 */
#include "gameplay/authoring/Grid.hpp"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(GridTest, CountsPositionsAndConnectionsOfEveryLayer) {
    Grid grid;
    grid.Size = {3, 4, 2};
    EXPECT_EQ(grid.TotalPositions(), 24);
    // 4 * 2 * 2 along x, 3 * 3 * 2 along y, 3 * 1 * 4 between the layers.
    EXPECT_EQ(grid.TotalConnections(), 46);
}

TEST(GridTest, CellIndicesRunAlongXThenYThenZAndRoundTrip) {
    Grid grid;
    grid.Size = {3, 4, 2};
    // An index is x + y * 3 + z * 12 for this size, so the far corner gives 2 + 9 + 12 = 23, the
    // last of 24 cells.
    EXPECT_EQ(grid.PositionToIndex({2, 3, 1}), 2 + 3 * 3 + 12);
    for (int index = 0; index < grid.TotalPositions(); ++index) {
        EXPECT_EQ(grid.PositionToIndex(grid.IndexToPosition(index)), index);
    }
}

TEST(GridTest, ConnectionIndicesListEachRowsHorizontalsBeforeItsVerticals) {
    Grid grid;
    grid.Size = {3, 4, 1};
    // A row takes five indices, two horizontals and then three verticals, so row 1 starts at 5.
    // The top row has horizontals alone, which makes 3 * 5 + 1 = 16 the last index of 17.
    const std::vector<std::pair<int, glm::vec3>> known{{0, {0.5f, 0.0f, 0.0f}}, {1, {1.5f, 0.0f, 0.0f}},
                                                       {2, {0.0f, 0.5f, 0.0f}}, {4, {2.0f, 0.5f, 0.0f}},
                                                       {5, {0.5f, 1.0f, 0.0f}}, {16, {1.5f, 3.0f, 0.0f}}};
    for (const auto& [index, midpoint] : known) {
        // Exact comparison works because midpoints are multiples of one half, which a float holds
        // without rounding.
        EXPECT_EQ(grid.ConnectionIndexToPosition(index), midpoint) << index;
        EXPECT_EQ(grid.PositionToConnectionIndex(midpoint), index) << index;
    }
    for (int index = 0; index < grid.TotalConnections(); ++index) {
        EXPECT_EQ(grid.PositionToConnectionIndex(grid.ConnectionIndexToPosition(index)), index);
    }
}

struct TileCase {
    std::string name;
    std::vector<glm::ivec3> tiles;  // besides the centre (1, 1)
    std::vector<glm::ivec3> links;  // from the centre
    int expected;
};

std::ostream& operator<<(std::ostream& out, const TileCase& c) {
    return out << c.name;
}

class GridTileTypeTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(GridTileTypeTest, MasksTheConnectedNeighbours) {
    const glm::ivec3 centre(1, 1, 0);
    Grid grid;
    grid.Resize({3, 3, 1});
    grid.StateAt(centre, Grid::PointTile);
    for (const auto& tile : GetParam().tiles) {
        grid.StateAt(tile, Grid::PointTile);
    }
    // Links may lead to a cell that was not marked above; one of the cases relies on this.
    for (const auto& link : GetParam().links) {
        grid.Connect(centre, link);
    }
    EXPECT_EQ(grid.GetTileType(centre), GetParam().expected);
}

// Left adds 4, up adds 2, and right with down adds 9, which together make 15. A neighbour counts
// when its cell is a point tile and a connection leads to it; either one alone adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, GridTileTypeTest,
    ::testing::Values(TileCase{"RightAndDownIsNine", {{2, 1, 0}, {1, 0, 0}}, {{2, 1, 0}, {1, 0, 0}}, 9},
                      TileCase{"AllFour",
                               {{2, 1, 0}, {1, 2, 0}, {0, 1, 0}, {1, 0, 0}},
                               {{2, 1, 0}, {1, 2, 0}, {0, 1, 0}, {1, 0, 0}},
                               15},
                      TileCase{"ATileWithoutAConnectionDoesNotCount", {{2, 1, 0}, {0, 1, 0}}, {{0, 1, 0}}, 4},
                      TileCase{
                          "AConnectionToAnEmptyCellDoesNotCount", {{1, 2, 0}}, {{1, 2, 0}, {2, 1, 0}}, 2}),
    [](const auto& info) { return info.param.name; });

// The single link is made from the left cell, yet both cells report it, each with the bit for its
// own side.
TEST(GridTest, NeighboursOutsideTheGridNeverCount) {
    Grid grid;
    grid.Resize({2, 1, 1});
    grid.StateAt({0, 0, 0}, Grid::PointTile);
    grid.StateAt({1, 0, 0}, Grid::PointTile);
    grid.Connect({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(grid.GetTileType({0, 0, 0}), Grid::RightBit);
    EXPECT_EQ(grid.GetTileType({1, 0, 0}), Grid::LeftBit);
}

TEST(GridTest, RebuildTellsEveryListener) {
    Grid grid;
    int calls = 0;
    // Both listeners raise the same counter, so a rebuild that stopped after the first would leave
    // it at 1.
    grid.OnRebuild.emplace_back([&calls](Grid&) { ++calls; });
    grid.OnRebuild.emplace_back([&calls](Grid&) { ++calls; });
    grid.Rebuild();
    EXPECT_EQ(calls, 2);
}

}  // namespace
