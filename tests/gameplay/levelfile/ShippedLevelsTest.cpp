/*
 * Runs the levels in the asset folder through the reader, the converter, the level rules and the
 * camera framing, so that a bad level fails the tests instead of reaching a player. The play order
 * from the game config is matched against the files, and each drawing under src is converted again
 * and compared with the JSON of the same name. Boards are also reduced to a text that ignores
 * numbering, file order and mirroring, which lets a map find duplicates. The tests only read the
 * assets and share no state beyond the constants.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gameplay/camera/CameraFraming.hpp"
#include "gameplay/levelfile/GridDrawingReader.hpp"
#include "gameplay/levelfile/GridLevelConverter.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"
#include "shell/config/ScriptableGameConfig.hpp"

namespace {

// ROLLWAY_ASSETS_DIR is a macro that must expand to a string literal, so the folder is fixed when
// the tests are compiled.
const std::filesystem::path Levels = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels";
// The marble speed the levels are drawn for and the physics step of the frame loop.
constexpr float Speed = 8.0f;
constexpr float FixedStep = 0.02f;

// Looks at the folder itself and not below it, so the drawings in src do not turn up among the
// levels. The extension includes its dot, and the order of the result is unspecified. A missing
// folder makes the iterator throw, which fails the test.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// The play order: "Level1", "level2" to "level9", then "Level10" on.
std::vector<std::string> AssetNames(int count) {
    // The first name is capitalised although it is below 10, so it stands outside the loop. Case
    // matters because the names become paths, and some file systems tell "level1" from "Level1".
    std::vector<std::string> names{"Level1"};
    for (int i = 2; i <= count; ++i) {
        names.push_back((i < 10 ? "level" : "Level") + std::to_string(i));
    }
    return names;
}

TEST(ShippedLevelsTest, EveryLevelOfThePlayOrderIsThereWithItsDrawing) {
    const auto config =
        ScriptableGameConfig::Load(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config" / "GameConfig.json");
    ASSERT_NE(config, nullptr);
    // The count is part of the check: a level added to the config needs a higher number here.
    EXPECT_EQ(config->Levels(), AssetNames(119));
    for (const auto& name : config->Levels()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(Levels / (name + ".json"))) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(Levels / "src" / (name + ".txt"))) << name;
    }
}

// A board as text, the same for the same board: points with what stands on them, and connections with
// their curves, each in a fixed order. `flip` mirrors x and y within the level bounds.
std::string BoardText(const LevelFile& level, bool flipX, bool flipY) {
    // Point indices are used unchecked below, so they must lie within level.points.
    const RectInt& b = level.levelBounds;
    const auto place = [&](const glm::vec2& p) {
        // Mirroring maps the left bound to the right one and back. With x = 1 and width = 4, a
        // point at 2 goes to 2 + 4 - 2 = 4.
        const float x = flipX ? 2.0f * b.x + b.width - p.x : p.x;
        const float y = flipY ? 2.0f * b.y + b.height - p.y : p.y;
        char text[48];
        // Taking off the origin makes boards equal wherever they lie in the grid; the mirrored 4
        // above becomes 3. Three decimals absorb the rounding that mirroring a float can bring.
        std::snprintf(text, sizeof text, "(%.3f %.3f)", static_cast<double>(x - b.x),
                      static_cast<double>(y - b.y));
        return std::string(text);
    };
    std::vector<std::string> points(level.points.size());
    for (std::size_t i = 0; i < level.points.size(); ++i) {
        points[i] = place(level.points[i]);
    }
    std::vector<std::string> marks(level.points.size(), "o");
    // Later marks replace earlier ones, so a goal wins over a marble on the same point. Sizes,
    // colours and sounds are left out on purpose of the comparison: just the kind of object
    // counts.
    marks[level.player.point] = "P";
    for (const auto& marble : level.marbles) {
        marks[marble.point] = "M";
    }
    for (const auto& goal : level.goals) {
        marks[goal.point] = "G";
    }
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < points.size(); ++i) {
        parts.push_back(marks[i] + points[i]);
    }
    for (const auto& connection : level.connections) {
        std::vector<std::string> path{points[connection.pointA]};
        for (const auto& p : connection.curve) {
            path.push_back(place(p));
        }
        path.push_back(points[connection.pointB]);
        // A connection reads the same from either end.
        if (path.back() < path.front()) {
            std::reverse(path.begin(), path.end());
        }
        std::string text = "~";
        for (const auto& p : path) {
            text += p;
        }
        parts.push_back(text);
    }
    // Sorting removes the numbering of points and the order of connections. A player at (0, 0)
    // joined to a goal at (1, 0) gives "G(1.000 0.000);P(0.000 0.000);~(0.000 0.000)(1.000
    // 0.000);".
    std::sort(parts.begin(), parts.end());
    std::string text;
    for (const auto& part : parts) {
        text += part + ";";
    }
    return text;
}

// The smallest text over the mirrorings that keep a portrait board portrait.
std::string CanonicalBoard(const LevelFile& level) {
    // A board and its mirror images produce the same set of four texts, so their smallest is the
    // same as well. Flipping both axes is a half turn; quarter turns are not tried.
    std::string smallest = BoardText(level, false, false);
    for (const auto& [flipX, flipY] :
         {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        smallest = std::min(smallest, BoardText(level, flipX, flipY));
    }
    return smallest;
}

TEST(ShippedLevelsTest, CanonicalBoardIsTheSameForEveryMirroringAndDiffersForAnotherMarble) {
    LevelFile level;
    level.points = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    level.connections = {{0, 1, {}}, {1, 2, {}}, {2, 3, {}}};
    level.player.point = 0;
    level.marbles = {LevelFile::Marble{}};
    level.marbles[0].point = 1;
    level.goals = {LevelFile::Goal{}};
    level.goals[0].point = 3;
    level.levelBounds = {0, 0, 2, 1};
    LevelFile mirrored = level;
    for (auto& p : mirrored.points) {
        // Mirrors in both axes within the 2 by 1 bounds, which takes (0, 0) to (2, 1).
        p = {2.0f - p.x, 1.0f - p.y};
    }
    EXPECT_EQ(CanonicalBoard(mirrored), CanonicalBoard(level));
    LevelFile moved = level;
    // The marble goes from (1, 0) to (2, 0) while points and tracks stay, so the difference has to
    // come from the marks.
    moved.marbles[0].point = 2;
    EXPECT_NE(CanonicalBoard(moved), CanonicalBoard(level));
}

TEST(ShippedLevelsTest, NoTwoLevelsShareABoardUpToMirroring) {
    std::map<std::string, std::string> levelOfBoard;
    for (const auto& file : FilesIn(Levels, ".json")) {
        const auto level = LevelFileReader::Read(file);
        ASSERT_TRUE(level) << level.error();
        // emplace leaves an existing entry alone, so on a duplicate `at` still refers to the level
        // found first and the message can name both.
        const auto [at, added] = levelOfBoard.emplace(CanonicalBoard(level.value()), file.stem().string());
        EXPECT_TRUE(added) << file.stem().string() << " has the board of " << at->second;
    }
}

// The framing zooms out for boards up to nine units high (or wide, over the screen's aspect); a board
// beyond that would show its marbles smaller than any board within it does.
TEST(ShippedLevelsTest, EveryBoardIsFramedNoSmallerThanTheFramingAllows) {
    const float aspect = 1080.0f / 1920.0f;
    const auto sizeOf = [aspect](const RectInt& bounds) {
        return CameraFraming::Frame(bounds, 1920, aspect, 0, 0).orthographicSize;
    };
    float largest = 0.0f;
    for (int height = 0; height <= 9; ++height) {
        // 9 * 0.5625 = 5.0625 is cut to 5, so widths 0 to 5 are combined with heights 0 to 9, 60
        // sizes in all. Their largest result is the limit for the levels.
        for (int width = 0; width <= static_cast<int>(9.0f * aspect); ++width) {
            largest = std::max(largest, sizeOf({0, 0, width, height}));
        }
    }
    for (const auto& file : FilesIn(Levels, ".json")) {
        const auto level = LevelFileReader::Read(file);
        ASSERT_TRUE(level) << level.error();
        EXPECT_LE(sizeOf(level->levelBounds), largest) << file.stem().string();
    }
}

// ValidateLevel returns a list of problems, and matching it against IsEmpty prints the whole list
// when a level breaks a rule.
TEST(ShippedLevelsTest, EveryLevelFileReadsAndKeepsTheLevelRules) {
    for (const auto& file : FilesIn(Levels, ".json")) {
        SCOPED_TRACE(file.string());
        const auto level = LevelFileReader::Read(file);
        ASSERT_TRUE(level) << level.error();
        EXPECT_THAT(ValidateLevel(level.value(), Speed, FixedStep), ::testing::IsEmpty());
    }
}

TEST(ShippedLevelsTest, EveryLevelFileIsItsDrawingConverted) {
    const auto drawings = FilesIn(Levels / "src", ".txt");
    // With no drawings the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(drawings.empty());
    for (const auto& drawing : drawings) {
        SCOPED_TRACE(drawing.string());
        std::ifstream stream(drawing);
        std::ostringstream text;
        text << stream.rdbuf();
        const auto grid = GridDrawingReader::Read(text.str());
        ASSERT_TRUE(grid) << grid.error();
        auto converted = GridLevelConverter::Convert(grid.value(), drawing.stem().string());
        ASSERT_TRUE(converted) << converted.error();
        // Drawing and level are paired by stem: src/level2.txt belongs to level2.json.
        const auto shipped = LevelFileReader::Read(Levels / (drawing.stem().string() + ".json"));
        ASSERT_TRUE(shipped) << shipped.error();
        // The stored solution is filled in later, by running the game on the level.
        converted.value().hintDirections = shipped->hintDirections;
        EXPECT_EQ(converted.value(), shipped.value()) << "convert it again with rollway-grid2level";
    }
}

}  // namespace
