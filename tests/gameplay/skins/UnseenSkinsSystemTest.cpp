/*
 * Checks when the flag for unseen skins stands. The fixture starts with three marble skins, of
 * which the default is unlocked and seen, so the counts are equal at one each. Tests then change
 * the unlocked and seen flags and run Initialize or Execute before looking for the flag entity.
 */
#include "gameplay/skins/UnseenSkinsSystem.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

// The system member is built after the base class's contexts but before the constructor body, so
// it exists before there are any skin entities.
class UnseenSkinsSystemTest : public SkinTest {
protected:
    UnseenSkinsSystemTest() {
        Configure({{"default"}, {"a", SkinUnlockType::Money, 1}, {"level", SkinUnlockType::Level, 5}});
        CreateSkins();
    }

    // An entity already marked destroyed counts as gone here, even before EndFrame removes it.
    bool unseen() {
        return Live(ContextsExtensions::GetEntityWithUnseenThemes(_contexts.game(), SkinType::Marble));
    }

    UnseenSkinsSystem _system{_contexts, {SkinType::Marble}};
};

struct UnseenCase {
    std::string name;
    std::vector<std::string> unlocked;
    std::vector<std::string> seen;
    bool unseen;
};

class UnseenTest : public UnseenSkinsSystemTest, public ::testing::WithParamInterface<UnseenCase> {};

TEST_P(UnseenTest, FlagStandsWhileFewerSkinsAreSeenThanUnlocked) {
    for (const std::string& id : GetParam().unlocked) {
        skin(id).isSkinUnlocked(true);
    }
    for (const std::string& id : GetParam().seen) {
        skin(id).isSkinSeen(true);
    }

    // Initialize alone must settle the flag; no Execute follows.
    _system.Initialize();

    EXPECT_EQ(unseen(), GetParam().unseen);
}

// The default adds one to both counts. With "level" unlocked and nothing more seen it is 2
// unlocked against 1 seen, so the flag stands; seeing "a" instead makes it 2 against 2.
INSTANTIATE_TEST_SUITE_P(Skins, UnseenTest,
                         ::testing::Values(UnseenCase{"OnlyTheDefault", {}, {}, false},
                                           UnseenCase{"UnlockedNeverApplied", {"level"}, {}, true},
                                           UnseenCase{"UnlockedAndApplied", {"level"}, {"level"}, false},
                                           // Counts decide: a seen locked skin balances an unseen one.
                                           UnseenCase{"SeenLockedSkinBalances", {"level"}, {"a"}, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(UnseenSkinsSystemTest, LevelUnlockRaisesTheFlagAndApplyingTheSkinTakesItAway) {
    _system.Initialize();
    ASSERT_FALSE(unseen());

    skin("level").isSkinUnlocked(true);
    _system.Execute();
    ASSERT_TRUE(unseen());

    skin("level").isSkinSeen(true);
    _system.Execute();
    EXPECT_FALSE(unseen());
    // Destroys the entities marked destroyed, after which the lookup itself must find nothing.
    EndFrame();
    EXPECT_EQ(ContextsExtensions::GetEntityWithUnseenThemes(_contexts.game(), SkinType::Marble), nullptr);
}

}  // namespace
