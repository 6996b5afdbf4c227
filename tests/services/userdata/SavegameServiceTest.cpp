/*
 * Tests the static savegame functions that keep level progress, claimed money and hints in the
 * preference store. Hints also depend on the tutorial length, which the functions find through the
 * shared contexts, so the fixture sets up new contexts and a small configuration for each test. A
 * table covers hints on both sides of the tutorial's end.
 */
#include "services/userdata/SavegameService.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"
#include "tests/services/userdata/TutorialGameConfig.hpp"

namespace {

// Levels below this number are tutorial levels: 2 still is one, 3 is the first level after the
// tutorial.
constexpr int kMaxTutorialLevel = 3;

class SavegameServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        Contexts::sharedInstance().config().SetGameConfig(&_config);
    }
    // Runs before the members are destroyed, so the shared contexts never outlast the config they
    // point to.
    void TearDown() override { Contexts::sharedInstance(nullptr); }

    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    TutorialGameConfig _config{kMaxTutorialLevel};
};

TEST_F(SavegameServiceTest, ProgressStartsEmptyAndIsStoredUnderItsKeys) {
    EXPECT_EQ(SavegameService::HighestLevel(), 0);
    EXPECT_FALSE(SavegameService::TutorialComplete());

    SavegameService::HighestLevel(12);
    SavegameService::TutorialComplete(true);
    // The level is part of the key, so a claim for level 7 leaves level 8 unclaimed.
    SavegameService::SetMoneyClaimedForLevel(7);

    EXPECT_EQ(_store.GetInt("HighestLevel"), 12);
    EXPECT_EQ(_store.GetInt("TutorialComplete"), 1);
    EXPECT_EQ(_store.GetInt("MoneyClaimedLevel7"), 1);
    EXPECT_TRUE(SavegameService::IsMoneyClaimedForLevel(7));
    EXPECT_FALSE(SavegameService::IsMoneyClaimedForLevel(8));

    SavegameService::TutorialComplete(false);
    // The fallback of -1 shows that false is stored as 0 and the key is not removed.
    EXPECT_EQ(_store.GetInt("TutorialComplete", -1), 0);
}

struct HintCase {
    std::string name;
    int level;
    std::optional<int> stored;  // under "LevelHint" + level, none when absent
    bool hasHint;
};

// Adds parameters to the existing fixture through the interface alone, as TestWithParam would
// bring in a second Test base.
class SavegameServiceHintTest : public SavegameServiceTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SavegameServiceHintTest, HasHintFollowsTutorialLevelsThenTheStoredKey) {
    const HintCase& c = GetParam();
    if (c.stored) {
        _store.SetInt("LevelHint" + std::to_string(c.level), *c.stored);
    }
    EXPECT_EQ(SavegameService::HasHint(c.level), c.hasHint);
}

// Below level 3 the hint is there even with a stored 0. From level 3 on only a stored 1 gives one,
// so an absent key and a 2 both read false.
INSTANTIATE_TEST_SUITE_P(
    Levels, SavegameServiceHintTest,
    ::testing::Values(HintCase{"TutorialLevelWithoutKey", kMaxTutorialLevel - 1, {}, true},
                      HintCase{"TutorialLevelStoredOff", 0, 0, true},
                      HintCase{"FirstLevelAfterTutorialWithoutKey", kMaxTutorialLevel, {}, false},
                      HintCase{"UnlockedHint", 5, 1, true}, HintCase{"HintStoredAsTwo", 5, 2, false}),
    [](const auto& info) { return info.param.name; });

// Level 3 + 9 is 12, hence the key LevelHint12 below.
TEST_F(SavegameServiceTest, SetHintOffAfterTheTutorialStoresZeroAndReadsFalse) {
    SavegameService::SetHint(kMaxTutorialLevel + 9, true);
    EXPECT_TRUE(SavegameService::HasHint(kMaxTutorialLevel + 9));

    SavegameService::SetHint(kMaxTutorialLevel + 9, false);

    EXPECT_TRUE(_store.HasKey("LevelHint12"));
    EXPECT_EQ(_store.GetInt("LevelHint12", -1), 0);
    EXPECT_FALSE(SavegameService::HasHint(kMaxTutorialLevel + 9));
}

}  // namespace
