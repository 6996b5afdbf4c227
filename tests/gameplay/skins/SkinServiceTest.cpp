/*
 * Checks which skins the service returns for one type and unlock rule, and in what order. The
 * fixture fills the view configuration with seven marble skins, makes an entity for each and then
 * flips some unlock flags. One test queries the fixture's own game context, the other the shared
 * contexts.
 */
#include "gameplay/skins/SkinService.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/game/MarbleSkinData.hpp"
#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

std::vector<std::string> Ids(const std::vector<const SkinData*>& skins) {
    std::vector<std::string> ids;
    for (const SkinData* skin : skins) {
        ids.push_back(skin->Id);
    }
    return ids;
}

class SkinServiceTest : public SkinTest {
protected:
    SkinServiceTest() {
        // The position in this list is the creation order: "default" is 0 and the one unlocked by
        // CreateSkins, "level" is 5.
        Configure({{"default", SkinUnlockType::Money, 0},
                   {"late", SkinUnlockType::Money, 3},
                   {"early", SkinUnlockType::Money, 1},
                   {"tieFirst", SkinUnlockType::Money, 2},
                   {"tieSecond", SkinUnlockType::Money, 2},
                   {"level", SkinUnlockType::Level, 1},
                   {"off", SkinUnlockType::Disabled, 0}});
        // Must follow Configure, because the entities keep pointers into the skins vector, which a
        // later push_back could move.
        CreateSkins();
        // Changes group membership so that group order and creation order part.
        skin("early").isSkinUnlocked(true);
        skin("early").isSkinUnlocked(false);
        skin("late").isSkinUnlocked(true);
    }
};

TEST_F(SkinServiceTest, LockedAndUnlockedSkinsOfOneUnlockTypeComeInUnlockOrderThenCreationOrder) {
    GameContext& game = _contexts.game();
    // "early" has order 1; the two ties share order 2 and keep their creation order.
    EXPECT_EQ(Ids(SkinService::GetLockedSkins(game, SkinType::Marble, SkinUnlockType::Money)),
              (std::vector<std::string>{"early", "tieFirst", "tieSecond"}));
    EXPECT_EQ(Ids(SkinService::GetUnlockedSkins(game, SkinType::Marble, SkinUnlockType::Money)),
              (std::vector<std::string>{"default", "late"}));
    EXPECT_EQ(Ids(SkinService::GetLockedSkins(game, SkinType::Marble, SkinUnlockType::Level)),
              (std::vector<std::string>{"level"}));
    EXPECT_TRUE(SkinService::GetUnlockedSkins(game, SkinType::Marble, SkinUnlockType::Level).empty());
}

TEST_F(SkinServiceTest, RecordFormReturnsTheConfiguredMarbleRecordsOfTheSharedContexts) {
    Contexts::sharedInstance(std::make_unique<Contexts>());
    // Index 5 is the "level" entry configured above.
    const MarbleSkinData& level = _viewConfig.skins[5];
    // No unlocked flag is set on this entity, so it counts as locked.
    GameEntity* shared = Contexts::sharedInstance().game().CreateEntity();
    shared->AddSkinId(level.Id);
    shared->AddSkinType(SkinType::Marble);
    shared->AddSkinData(&level);
    shared->AddSkinUnlockType(level.UnlockType);
    shared->AddSkinUnlockOrder(level.UnlockOrder);

    const std::vector<const MarbleSkinData*> locked =
        SkinService::GetLockedSkins<MarbleSkinData>(SkinType::Marble, SkinUnlockType::Level);

    ASSERT_EQ(locked.size(), 1u);
    // Compares addresses: the result has to be the configured record itself, not a copy.
    EXPECT_EQ(locked[0], &level);
    EXPECT_EQ(locked[0]->PlayerMarble, "Marblelevel");
}

}  // namespace
