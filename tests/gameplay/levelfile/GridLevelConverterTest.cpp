/*
 * Converts small drawn grids into level files and compares points, connections, curves and blocks
 * with values worked out by hand. Drawings go through GridDrawingReader first, so a grid in a test
 * looks like the track it stands for; grids that a drawing cannot express are changed in code
 * afterwards. In a drawing, neighbouring cells are four characters apart across and two lines
 * apart down, with y counted upwards from the bottom row. The second half feeds in broken grids
 * and expects a refusal that names the level, the cell and the reason.
 */
#include "gameplay/levelfile/GridLevelConverter.hpp"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "gameplay/authoring/BezierSpline.hpp"
#include "gameplay/levelfile/GridDrawingReader.hpp"

namespace {

using ::testing::HasSubstr;

// An unreadable drawing is reported with EXPECT, since ASSERT cannot be used in a function that
// returns a value. The caller then gets an empty grid.
Grid Drawn(const std::string& text) {
    auto grid = GridDrawingReader::Read(text);
    EXPECT_TRUE(grid) << grid.error();
    return grid ? grid.value() : Grid{};
}

// One track from the top left down to a goal, turning in every cell: two cells wide, rows rows high.
std::string Winding(int rows) {
    std::string text = "P---.\n";
    for (int row = 1; row < rows; ++row) {
        // Odd rows go down on the right and run back to the left, even rows do the reverse, so
        // each row begins under the end of the one before.
        text += row % 2 == 1 ? "    |\n.---'\n" : "|\n'---.\n";
    }
    // The goal hangs below the column where the last row ended: on the right for an odd number of
    // rows, on the left for an even one. With 180 rows there are 360 cells, 359 of them bends and
    // one the start. Together with the straight half cells at both ends that makes 361 curve
    // pieces, or 1 + 3 * 361 = 1084 points.
    return text + (rows % 2 == 1 ? "    |\n    G\n" : "|\nG\n");
}

TEST(GridLevelConverterTest, StraightTracksBecomeStraightConnections) {
    const auto level = GridLevelConverter::Convert(Drawn("P---o---G\n"), "Level1");
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->points, (std::vector<glm::vec2>{{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}}));
    // An empty curve stands for a straight connection; only tracks with a turn store control
    // points.
    EXPECT_EQ(level->connections, (std::vector<LevelFile::Connection>{{0, 1, {}}, {1, 2, {}}}));
    EXPECT_EQ(level->player.point, 0);
    ASSERT_EQ(level->goals.size(), 1u);
    EXPECT_EQ(level->goals[0].point, 2);
    // Three points in one row give 2 and 0: the bounds run through the centres of the outer cells
    // and do not count cells.
    EXPECT_EQ(level->levelBounds, (RectInt{0, 0, 2, 0}));
    EXPECT_TRUE(level->hintDirections.empty());
    ASSERT_EQ(level->blocks.size(), 3u);
    // The mesh index is a set of bits, one for each side on which track leaves the cell. The
    // middle cell is joined on the right and the left.
    EXPECT_EQ(level->blocks[1], (LevelFile::Block{{1, 0}, Grid::RightBit | Grid::LeftBit}));
}

TEST(GridLevelConverterTest, TrackCellsWithoutATurnMakeOneLongStraightConnection) {
    const auto level = GridLevelConverter::Convert(Drawn("P-------G\n"), "Level1");
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->connections, (std::vector<LevelFile::Connection>{{0, 1, {}}}));
    // The cell in the middle has no point of its own, yet it still gets a block to carry the
    // track.
    EXPECT_EQ(level->blocks.size(), 3u);
}

TEST(GridLevelConverterTest, ABendIsAQuarterCircleBetweenStraightHalfCells) {
    const auto level = GridLevelConverter::Convert(Drawn("P---.\n    |\n    G\n"), "level5");
    ASSERT_TRUE(level) << level.error();
    ASSERT_EQ(level->connections.size(), 1u);
    const std::vector<glm::vec2>& curve = level->connections[0].curve;
    // Three cubic pieces that share their end points need 1 + 3 * 3 = 10 control points.
    ASSERT_EQ(curve.size(), 10u);  // straight, bend, straight
    // The start is drawn in the top row of two and so has y = 1, while the goal below is at y = 0.
    EXPECT_EQ(curve.front(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(curve.back(), glm::vec2(1.0f, 0.0f));
    // Leaves heading right, arrives heading down along a straight last half cell.
    EXPECT_EQ(glm::normalize(curve[1] - curve[0]), glm::vec2(1.0f, 0.0f));
    // Points 6 to 9 are the last piece, from the end of the bend to the goal. The same x in all
    // four makes it a straight line.
    for (std::size_t i = 6; i < curve.size(); ++i) {
        EXPECT_FLOAT_EQ(curve[i].x, 1.0f);
    }

    BezierSpline spline;
    std::vector<glm::vec3> points;
    for (const auto& p : curve) {
        points.emplace_back(p, 0.0f);
    }
    spline.ControlPoints(points);
    // The bend has a radius of half a cell, so its length is a quarter of 2 * pi * 0.5, about
    // 0.785. The two straight halves add 1.
    const float quarterCircle = 3.14159265f * 0.25f;
    // The tolerance leaves room for a cubic being only close to a circle and for measuring the
    // length in 200 samples.
    EXPECT_NEAR(spline.CalculateSplineLength(200), 1.0f + quarterCircle, 2e-3f);
    EXPECT_EQ(level->blocks[1].meshIndex, Grid::LeftBit | Grid::DownBit);
}

TEST(GridLevelConverterTest, PointsAndMarblesFollowReadingOrderAndMarblesGetDistinctColours) {
    const auto level =
        GridLevelConverter::Convert(Drawn("G---M\n    |\nP---M\n    |\n    G\n    |\n    G\n"), "Level3");
    ASSERT_TRUE(level) << level.error();
    // Reading order is row by row from the top: goal 0, marble 1, player 2, marble 3, then the two
    // goals. The first point therefore has the highest y.
    EXPECT_EQ(level->points.front(), glm::vec2(0.0f, 3.0f));
    ASSERT_EQ(level->marbles.size(), 2u);
    EXPECT_EQ(level->marbles[0].point, 1);
    EXPECT_EQ(level->marbles[1].point, 3);
    EXPECT_NE(level->marbles[0].color, level->marbles[1].color);
    EXPECT_EQ(level->player.point, 2);
}

struct BrokenGrid {
    std::string name;
    // A function and not a finished grid, so that the drawing is read while its test runs and a
    // failed reading is reported there.
    std::function<Grid()> grid;
    std::string message;
};

// Lets GoogleTest print a case by its name in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BrokenGrid& c) {
    return out << c.name;
}

class GridLevelConverterBrokenTest : public ::testing::TestWithParam<BrokenGrid> {};

TEST_P(GridLevelConverterBrokenTest, RefusesWithAReason) {
    const auto level = GridLevelConverter::Convert(GetParam().grid(), "Level9");
    ASSERT_FALSE(level);
    EXPECT_THAT(level.error(), HasSubstr("Level9: " + GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Broken, GridLevelConverterBrokenTest,
    ::testing::Values(BrokenGrid{"MarbleOnAGoal",
                                 [] {
                                     // The drawing is valid and is broken afterwards, because one
                                     // character cannot be a goal and a marble at once.
                                     Grid grid = Drawn("P---G\n");
                                     grid.Marbles.emplace_back(1, 0, 0);
                                     return grid;
                                 },
                                 "marble 0 at (1, 0) must stand on a point without a goal"},
                      BrokenGrid{"TrackEndingNowhere",
                                 [] {
                                     Grid grid = Drawn("P---o\n");
                                     // Turns the end point into plain track. Besides the way the
                                     // track came in, the cell has no exit, hence the 0 in the
                                     // message.
                                     grid.StateAt({1, 0, 0}, Grid::TrackTile);
                                     return grid;
                                 },
                                 "track cell (1, 0) must lead on in exactly one direction, not 0"},
                      BrokenGrid{"TrackLoopingBackToItsPoint", [] { return Drawn(".---.\n|   |\nP---'\n"); },
                                 "the track from (0, 0) loops back to the same point"},
                      BrokenGrid{"TrackWithoutPoints", [] { return Drawn(".---.   P---G\n|   |\n'---'\n"); },
                                 "track cell (0, 1) does not lie between two points"},
                      BrokenGrid{"TrackTooWindingForALevelFile", [] { return Drawn(Winding(180)); },
                                 "the track from (0, 180) to (0, 0) needs 1084 curve points, more than the "
                                 "1024 a level file holds; put a point along it"},
                      BrokenGrid{"NoTiles",
                                 [] {
                                     Grid grid;
                                     grid.Resize({2, 2, 1});
                                     return grid;
                                 },
                                 "the grid has no tiles"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
