#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gameplay/levelfile/GridDrawingReader.hpp"
#include "gameplay/levelfile/GridLevelConverter.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"

namespace {

const std::filesystem::path Levels = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels";
// The marble speed the levels are drawn for and the physics step of the frame loop.
constexpr float Speed = 8.0f;
constexpr float FixedStep = 0.02f;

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

TEST(ShippedLevelsTest, TheFirstTwentyLevelsAreThereUnderTheirAssetNames) {
    std::set<std::string> names;
    for (const auto& file : FilesIn(Levels, ".json")) {
        names.insert(file.stem().string());
    }
    std::vector<std::string> expected{"Level1"};
    for (int i = 2; i <= 9; ++i) {
        expected.push_back("level" + std::to_string(i));
    }
    for (int i = 10; i <= 20; ++i) {
        expected.push_back("Level" + std::to_string(i));
    }
    for (const auto& name : expected) {
        EXPECT_EQ(names.count(name), 1u) << name;
    }
}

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
        const auto shipped = LevelFileReader::Read(Levels / (drawing.stem().string() + ".json"));
        ASSERT_TRUE(shipped) << shipped.error();
        // The stored solution is filled in later, by running the game on the level.
        converted.value().hintDirections = shipped->hintDirections;
        EXPECT_EQ(converted.value(), shipped.value()) << "convert it again with rollway-grid2level";
    }
}

}  // namespace
