/*
 * Checks that LevelFileWriter produces text and files that LevelFileReader turns back into an
 * equal LevelFile. One richly filled level serves all the tests: it is written, read again and
 * compared as a whole, and its text is searched for the expected number format. The file tests add
 * a temporary folder and also look at what is left on disk after a successful and a failed write.
 */
#include "gameplay/levelfile/LevelFileWriter.hpp"

#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "gameplay/levelfile/LevelFileReader.hpp"

namespace {

using ::testing::HasSubstr;

// Every field away from its default, so that a field the writer forgets cannot read back equal.
LevelFile Everything() {
    // Made for round trips, not for play: marble 0 and the second goal share point 1, which
    // ValidateLevel reports. ReadText and Read accept it, so use those here and not Load.
    LevelFile level;
    level.name = "Level12";
    level.points = {{0.0f, 2.0f}, {1.5f, 2.0f}, {2.0f, 0.25f}};
    // The first connection has an empty curve and the second a filled one, so both forms are
    // written. The curve starts at point 1 (1.5, 2) and ends at point 2 (2, 0.25).
    level.connections = {{0, 1, {}},
                         {1,
                          2,
                          {{1.5f, 2.0f},
                           {1.9f, 2.0f},
                           {2.0f, 1.7f},
                           {2.0f, 1.2f},
                           {2.0f, 0.8f},
                           {2.0f, 0.5f},
                           {2.0f, 0.25f}}}};
    level.player = {0, 0.21f, 0.45f, {0.1f, 0.2f, 0.3f, 0.9f}, 0.35f, 250.0f, "Knock", "Plop"};
    level.marbles = {{1, 0.19f, 0.38f, {0.9f, 0.3f, 0.2f, 1.0f}, 0.25f, 300.5f, "Clack", "Sink"}};
    LevelFile::Goal goal;
    goal.point = 2;
    goal.radius = 0.23f;
    goal.effect = {
        {0.3f, 0.3f, 1.0f}, {1.1f, 1.2f, 1.0f}, 0.45f, {0.2f, 0.2f, 1.0f}, {2.0f, 2.1f, 1.0f}, 0.7f, 0.15f};
    level.goals = {goal, goal};
    // The two goals differ in their point alone, so a writer that mixed up their order would be
    // noticed.
    level.goals[1].point = 1;
    // The negative cell coordinate makes sure that signs survive too.
    level.blocks = {{{0, 2}, 1}, {{-1, 3}, 9}};
    level.levelBounds = {-1, 0, 3, 4};
    level.hintDirections = {HintDirection::Up, HintDirection::Right, HintDirection::Down,
                            HintDirection::Left};
    return level;
}

TEST(LevelFileWriterTest, WrittenLevelsReadBackEqual) {
    const LevelFile level = Everything();
    // The name is passed in again because ReadText takes it from its argument rather than from the
    // text.
    const auto read = LevelFileReader::ReadText(LevelFileWriter::Write(level), level.name);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), level);
}

// A float widened to double before printing would turn 0.21 into roughly 0.2099999934. The text
// must show the short decimal that still reads back as the same float.
TEST(LevelFileWriterTest, NumbersAreWrittenInTheirShortestForm) {
    const std::string text = LevelFileWriter::Write(Everything());
    EXPECT_THAT(text, HasSubstr("\"Radius\": 0.21,"));
    EXPECT_THAT(text, HasSubstr("[0, 2]"));
    EXPECT_THAT(text, HasSubstr("\"HintDirections\": [\"Up\", \"Right\", \"Down\", \"Left\"]"));
}

class LevelFileWriterFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Keeps parallel test processes out of each other's files; the process id separates two
        // runs of the same test.
        _folder = std::filesystem::temp_directory_path() /
                  ("rollway-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

// Read takes the name from the path, so the file has to be called Level12 like the level for the
// two to compare equal.
TEST_F(LevelFileWriterFileTest, WrittenFilesReadBackUnderTheirFileName) {
    LevelFile level = Everything();
    const auto path = _folder / "Level12.json";
    ASSERT_TRUE(LevelFileWriter::WriteFile(level, path));
    const auto read = LevelFileReader::Read(path);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), level);
    // No temporary sibling of the target may stay behind once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(_folder / "Level12.json.tmp"));
}

TEST_F(LevelFileWriterFileTest, WritingIntoAMissingFolderFailsAndLeavesNothing) {
    // SetUp creates the test folder but not "missing" inside it, so the writer has no place to put
    // the file and must return false.
    const auto path = _folder / "missing" / "Level1.json";
    EXPECT_FALSE(LevelFileWriter::WriteFile(Everything(), path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
