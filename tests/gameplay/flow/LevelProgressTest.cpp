/*
 * Checks how the stored highest level is read against the number of levels, and how a level index
 * wraps. Values go in through SavegameService to the in-memory store that FlowWorld installs, and
 * warnings are read back from its log.
 */
#include "gameplay/flow/LevelProgress.hpp"

#include <gtest/gtest.h>

#include "services/userdata/SavegameService.hpp"
#include "tests/gameplay/flow/FlowWorld.hpp"

namespace {

struct StoredCase {
    int stored;
    int reads;
};

class StoredHighestLevelTest : public ::testing::TestWithParam<StoredCase> {
protected:
    FlowWorld _world{20};
};

TEST_P(StoredHighestLevelTest, StoredValueOutsideTheLevelsReadsAsZero) {
    SavegameService::HighestLevel(GetParam().stored);

    EXPECT_EQ(LevelProgress::StoredHighestLevel(20), GetParam().reads);
    // A warning is due exactly when the value read differs from the one stored. With 20 levels the
    // last index is 19, so 19 passes quietly while 20 reads as 0 and warns.
    EXPECT_EQ(_world.log->Contains(engine::LogLevel::Warn, "HighestLevel"),
              GetParam().stored != GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredHighestLevelTest,
                         ::testing::Values(StoredCase{0, 0}, StoredCase{7, 7}, StoredCase{19, 19},
                                           StoredCase{20, 0}, StoredCase{500, 0}, StoredCase{-3, 0}));

TEST(LevelProgressTest, AStoredLevelThatNamesNoLevelIsWarnedAboutOncePerRun) {
    FlowWorld world{20};
    SavegameService::HighestLevel(500);
    // A round start, a level end and a skin unlock each read it.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(LevelProgress::StoredHighestLevel(20), 0);
    }
    int warnings = 0;
    for (const engine::LogEntry& entry : world.log->entries()) {
        warnings += entry.level == engine::LogLevel::Warn && entry.loggerName == "LevelProgress";
    }
    EXPECT_EQ(warnings, 1);
}

TEST(LevelProgressTest, IndexBeyondEitherEndWrapsToTheOtherEnd) {
    EXPECT_EQ(LevelProgress::WrapLevelIndex(5, 20), 5);
    EXPECT_EQ(LevelProgress::WrapLevelIndex(20, 20), 0);
    EXPECT_EQ(LevelProgress::WrapLevelIndex(-1, 20), 19);
    // With no levels there is no index to wrap to, and -1 says so.
    EXPECT_EQ(LevelProgress::WrapLevelIndex(0, 0), -1);
}

}  // namespace
