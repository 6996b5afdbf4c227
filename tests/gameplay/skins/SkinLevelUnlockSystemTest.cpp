/*
 * Checks when Level skins unlock: at a level start, once the stored count of completed levels
 * reaches the skin's unlock order. A test stores the highest level, starts a level and compares
 * the ids of all unlocked skins. Money and Disabled skins must stay as they were, and an unlocked
 * skin is not locked again.
 */
#include "gameplay/skins/SkinLevelUnlockSystem.hpp"

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "services/userdata/SavegameService.hpp"
#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

class SkinLevelUnlockSystemTest : public SkinTest {
protected:
    // The orders of coin and off are low enough for many stored counts to reach them, so they show
    // that the type is checked as well as the number.
    SkinLevelUnlockSystemTest() {
        Configure({{"default", SkinUnlockType::Money, 0},
                   {"coin", SkinUnlockType::Money, 1},
                   {"pebble", SkinUnlockType::Level, 5},
                   {"ember", SkinUnlockType::Level, 15},
                   {"off", SkinUnlockType::Disabled, 0}});
        CreateSkins();
    }

    // Replacing the current level is what the system reacts to. Its number does not decide the
    // unlock: the cases all start level 3 and differ only in the stored progress.
    void StartLevel(int level) {
        _contexts.game().ReplaceCurrentLevel(level);
        _system.Execute();
    }
    std::set<std::string> unlocked() {
        std::set<std::string> ids;
        for (const GameEntity* entity :
             _contexts.game().GetGroup(GameMatcher::SkinUnlocked()).GetEntities()) {
            ids.insert(entity->skinId().Value);
        }
        return ids;
    }

    SkinLevelUnlockSystem _system{_contexts};
};

struct LevelUnlockCase {
    std::string name;
    std::optional<int> highestLevel;
    std::set<std::string> unlocked;
};

class LevelUnlockTest : public SkinLevelUnlockSystemTest,
                        public ::testing::WithParamInterface<LevelUnlockCase> {};

// A count of 4 is one short of pebble at 5, while 19 reaches both 5 and 15. Values of 20 and above
// are out of range and unlock nothing, although they exceed both orders.
TEST_P(LevelUnlockTest, LevelSkinsUnlockOnceTheCompletedLevelsReachTheirOrder) {
    // An empty optional leaves the preference unwritten, which keeps a fresh install apart from a
    // stored number.
    if (GetParam().highestLevel) {
        SavegameService::HighestLevel(*GetParam().highestLevel);
    }

    StartLevel(3);

    EXPECT_EQ(unlocked(), GetParam().unlocked);
}

// There are 20 levels, so 0 to 19 are the stored values that can be true.
INSTANTIATE_TEST_SUITE_P(Stored, LevelUnlockTest,
                         ::testing::Values(LevelUnlockCase{"FreshInstall", {}, {"default"}},
                                           LevelUnlockCase{"OneShort", 4, {"default"}},
                                           LevelUnlockCase{"ExactlyTheOrder", 5, {"default", "pebble"}},
                                           LevelUnlockCase{"PastBoth", 19, {"default", "pebble", "ember"}},
                                           LevelUnlockCase{"PastTheLastLevel", 20, {"default"}},
                                           LevelUnlockCase{"FarOutside", 100000, {"default"}},
                                           LevelUnlockCase{"Negative", -7, {"default"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SkinLevelUnlockSystemTest, UnlockWaitsForALevelStartAndStaysAfterPlayWrapsToTheFirstLevel) {
    SavegameService::HighestLevel(6);
    // Six completed levels are enough for pebble, but no level has started, so this pass must do
    // nothing.
    _system.Execute();
    EXPECT_FALSE(skin("pebble").isSkinUnlocked());

    StartLevel(6);
    ASSERT_TRUE(skin("pebble").isSkinUnlocked());

    // Zero no longer meets pebble's order of 5; the skin stays unlocked because the system only
    // ever adds.
    SavegameService::HighestLevel(0);
    StartLevel(0);
    EXPECT_TRUE(skin("pebble").isSkinUnlocked());
}

}  // namespace
