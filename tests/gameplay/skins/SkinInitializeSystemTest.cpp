/*
 * Checks how configured skin records become entities. Initialize walks the list in order, makes
 * one Marble skin for each distinct id and marks only the first as unlocked and seen. A repeated
 * id is logged as an error and skipped, and the rest of the list still stands.
 */
#include "gameplay/skins/SkinInitializeSystem.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

class SkinInitializeSystemTest : public SkinTest {
protected:
    SkinInitializeSystem _system{_contexts};
};

TEST_F(SkinInitializeSystemTest, MakesOneSkinPerRecordWithOnlyTheFirstUnlockedAndSeen) {
    Configure({{"classic", SkinUnlockType::Money, 0},
               {"pebble", SkinUnlockType::Level, 5},
               {"off", SkinUnlockType::Disabled, 1}});

    _system.Initialize();

    ASSERT_EQ(_contexts.game().GetGroup(GameMatcher::SkinId()).count(), 3);
    // Iterates by reference because the entity must point at the very record in the config, not at
    // a copy; the address is compared below.
    for (const MarbleSkinData& data : _viewConfig.skins) {
        GameEntity& entity = skin(data.Id);
        EXPECT_EQ(entity.skinType().Value, SkinType::Marble);
        EXPECT_EQ(entity.skinData().Value, &data);
        EXPECT_EQ(entity.skinUnlockType().Value, data.UnlockType);
        EXPECT_EQ(entity.skinUnlockOrder().Value, data.UnlockOrder);
        const bool isDefault = data.Id == "classic";
        EXPECT_EQ(entity.isSkinUnlocked(), isDefault) << data.Id;
        EXPECT_EQ(entity.isSkinSeen(), isDefault) << data.Id;
    }
    // Creation order follows list order, even though the records could be sorted by type or unlock
    // order.
    EXPECT_LT(skin("classic").creationIndex(), skin("pebble").creationIndex());
}

TEST_F(SkinInitializeSystemTest, RepeatedIdIsLeftOutWithAnErrorInsteadOfStoppingTheList) {
    auto appender = std::make_shared<engine::CapturingAppender>();
    engine::Logger::Get("SkinInitializeSystem").AddAppender(appender);
    Configure({{"classic"}, {"twin"}, {"twin", SkinUnlockType::Level, 3}});

    _system.Initialize();

    EXPECT_EQ(_contexts.game().GetGroup(GameMatcher::SkinId()).count(), 2);
    // The first twin record has the default type Money and the second is Level, so Money shows
    // that the first one wins.
    EXPECT_EQ(skin("twin").skinUnlockType().Value, SkinUnlockType::Money);
    EXPECT_TRUE(appender->Contains(engine::LogLevel::Error, "\"twin\""));
    // The logger is reached by name and outlives this test, so the appender is taken off again.
    engine::Logger::Get("SkinInitializeSystem").RemoveAppender(appender);
}

}  // namespace
