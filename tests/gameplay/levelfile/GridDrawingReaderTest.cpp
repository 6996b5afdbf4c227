/*
 * Checks how a text drawing is read into a Grid. Good drawings are compared cell by cell, with
 * their links and the order of their marbles; broken ones must give an error that names the fault
 * and, where there is one, its line and column.
 */
#include "gameplay/levelfile/GridDrawingReader.hpp"

#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

TEST(GridDrawingReaderTest, ReadsCellsLinksAndMarblesWithTheTopLineAsTheTopRow) {
    // Cells stand at every fourth character and on every second line of the drawing, with the
    // links between them, so this is a grid of 2 by 2. Rows count from the bottom, which puts the
    // P of the top line at (0, 1). The closing quote is a bend and reads as a track cell.
    const auto grid = GridDrawingReader::Read(
        "# level2: stop at the corner\n"
        "\n"
        "P---o\n"
        "    |\n"
        "G---'\n"
        "\n");
    ASSERT_TRUE(grid) << grid.error();
    EXPECT_EQ(grid->Size, glm::ivec3(2, 2, 1));
    EXPECT_EQ(grid->Player, glm::ivec3(0, 1, 0));
    EXPECT_TRUE(grid->Marbles.empty());
    EXPECT_EQ(grid->StateAt({0, 1, 0}), Grid::PointTile);
    EXPECT_EQ(grid->StateAt({1, 1, 0}), Grid::PointTile);
    EXPECT_EQ(grid->StateAt({0, 0, 0}), Grid::GoalTile);
    EXPECT_EQ(grid->StateAt({1, 0, 0}), Grid::TrackTile);
    EXPECT_TRUE(grid->IsConnected({0, 1, 0}, {1, 1, 0}));
    EXPECT_TRUE(grid->IsConnected({1, 1, 0}, {1, 0, 0}));
    EXPECT_TRUE(grid->IsConnected({1, 0, 0}, {0, 0, 0}));
    // The two cells are neighbours, but no bar is drawn between them.
    EXPECT_FALSE(grid->IsConnected({0, 1, 0}, {0, 0, 0}));
}

TEST(GridDrawingReaderTest, KeepsMarblesInReadingOrder) {
    // Reading order goes from the top line down, so the marble in row 1 comes before the one in
    // row 0.
    const auto grid = GridDrawingReader::Read("M---P\n|   |\nM---G\n");
    ASSERT_TRUE(grid) << grid.error();
    ASSERT_EQ(grid->Marbles.size(), 2u);
    EXPECT_EQ(grid->Marbles[0], glm::ivec3(0, 1, 0));
    EXPECT_EQ(grid->Marbles[1], glm::ivec3(0, 0, 0));
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct BrokenDrawing {
    std::string name;
    std::string text;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const BrokenDrawing& c) {
    return out << c.name;
}

class GridDrawingReaderBrokenTest : public ::testing::TestWithParam<BrokenDrawing> {};

TEST_P(GridDrawingReaderBrokenTest, SaysWhereAndWhat) {
    const auto grid = GridDrawingReader::Read(GetParam().text);
    ASSERT_FALSE(grid);
    EXPECT_THAT(grid.error(), HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Broken, GridDrawingReaderBrokenTest,
    ::testing::Values(
        BrokenDrawing{"OnlyComments", "# nothing drawn\n\n", "the drawing is empty"},
        BrokenDrawing{"NoPlayer", "o---G\n", "the drawing has no player's marble"},
        BrokenDrawing{"TwoPlayers", "P---P\n", "line 1, column 5: a second player's marble"},
        BrokenDrawing{"ShortLink", "P-- G\n", "line 1, column 2: cells of a row are linked by \"---\""},
        BrokenDrawing{"LinkIntoNothing", "P---\n",
                      "line 1, column 1: a link from this cell leads to an empty cell"},
        BrokenDrawing{"UnknownCell", "P---x\n", "line 1, column 5: unknown cell 'x'"},
        BrokenDrawing{"LineNumbersCountComments", "# title\n\nP---x\n", "line 3, column 5"},
        BrokenDrawing{"DrawingBetweenRowsOffACell", "P\n |\nG\n", "line 2, column 2: between rows only '|'"},
        BrokenDrawing{"BendWithOneLink", "P---.\n", "line 1, column 5: '.' is a bend"},
        BrokenDrawing{"BendOpeningTheWrongWay", "P---'\n    |\n    G\n", "''' is a bend"},
        BrokenDrawing{"StraightWithOneSide", "P---o\n    |\n    -\n", "line 3, column 5: '-' needs links"},
        BrokenDrawing{"Tab", "P\t---G\n", "line 1, column 2: tabs are not allowed"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
