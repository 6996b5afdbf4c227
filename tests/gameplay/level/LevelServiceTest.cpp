/*
 * Checks that LevelService reads the stored highest level as 0 when it lies outside the configured
 * levels, and that its current level follows the game context.
 */
#include "gameplay/level/LevelService.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "services/userdata/SavegameService.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

struct StoredLevelCase {
    int stored;
    int read;
};

// GoogleTest finds this by argument type and uses it to describe the case in its output.
void PrintTo(const StoredLevelCase& c, std::ostream* os) {
    *os << "stored " << c.stored;
}

class LevelServiceTest : public ::testing::TestWithParam<StoredLevelCase> {
protected:
    // A new store in memory for each case, so that a level stored by one does not reach the next.
    void SetUp() override { engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>()); }
};

TEST_P(LevelServiceTest, StoredHighestLevelOutsideTheLevelsReadsAsTheFirst) {
    Board board;
    // Three levels make 0, 1 and 2 the values that are kept; 3, one past the last index, already
    // reads as 0.
    board.config.levels = {"A", "B", "C"};
    SavegameService::HighestLevel(GetParam().stored);
    EXPECT_EQ(LevelService::LevelCount(), 3);
    EXPECT_EQ(LevelService::CompletedLevels(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, LevelServiceTest,
                         ::testing::Values(StoredLevelCase{0, 0}, StoredLevelCase{2, 2},
                                           StoredLevelCase{3, 0}, StoredLevelCase{-1, 0},
                                           StoredLevelCase{99, 0}));

TEST(LevelServiceCurrentLevelTest, FollowsTheGameCurrentLevel) {
    Board board;
    EXPECT_EQ(LevelService::CurrentLevel(), 0);
    board.contexts->game().ReplaceCurrentLevel(4);
    EXPECT_EQ(LevelService::CurrentLevel(), 4);
}

}  // namespace
