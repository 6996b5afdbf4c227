/*
 * Runs one set of tests against two systems, one storing which skins were seen and one storing
 * which are unlocked. Each case brings the preference key, a way to add its system and accessors
 * for its flag, so the test bodies never name either. Initialize turns the stored id list into
 * flags on the skin entities, and Execute writes flag changes back as a comma-separated list.
 */
#include "gameplay/skins/SkinFlagUserDataSystem.hpp"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "gameplay/skins/SkinSeenUserDataSystem.hpp"
#include "gameplay/skins/SkinUnlockedUserDataSystem.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "services/userdata/PreferenceValues.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

// The functions hide which system and which entity flag a case is about; key is the preference
// entry that both sides must agree on.
struct SkinFlagCase {
    std::string name;
    std::string key;
    std::function<void(engine::Systems&, Contexts&)> add;
    std::function<bool(GameEntity&)> get;
    std::function<void(GameEntity&, bool)> set;
};

// Turns a system type into a plain function that fits the add member, so a case can carry the type
// as a value.
template <class TSystem>
void Add(engine::Systems& systems, Contexts& contexts) {
    systems.Emplace<TSystem>(contexts);
}

class SkinFlagUserDataSystemTest : public ::testing::TestWithParam<SkinFlagCase> {
protected:
    // Creates the skins with no flag set and adds the system without initializing it. Each test
    // can then fill the store or set a flag before calling Initialize.
    void SetUp() override {
        for (const char* id : {"a", "b", "c"}) {
            GameEntity* skin = _contexts.game().CreateEntity();
            skin->AddSkinId(id);
            skin->AddSkinType(SkinType::Marble);
        }
        GetParam().add(_systems, _contexts);
    }

    // Dereferences the lookup directly, so only the ids created in SetUp may be passed.
    GameEntity& skin(const std::string& id) {
        return *ContextsExtensions::GetEntityWithSkinId(_contexts.game(), id);
    }
    bool flag(const std::string& id) { return GetParam().get(skin(id)); }
    void flag(const std::string& id, bool value) { GetParam().set(skin(id), value); }
    void Store(const std::string& text) { _store.SetString(GetParam().key, text); }
    std::string storedText() const { return _store.GetString(GetParam().key); }
    std::set<std::string> storedIds() const {
        const std::vector<std::string> ids = PreferenceValues::ParseIdList(storedText());
        return {ids.begin(), ids.end()};
    }

    // Member order matters here: the store is installed before the contexts and systems are built,
    // and the systems are destroyed before the contexts they were given.
    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    Contexts _contexts;
    engine::Systems _systems;
};

TEST_P(SkinFlagUserDataSystemTest, LoadFlagsTheStoredSkinsAndSkipsUnknownIds) {
    // Spaces around an id and the empty entry between the commas are dropped; ghost parses as an
    // id but matches no entity.
    Store(" a ,, ghost,c ");

    _systems.Initialize();

    EXPECT_TRUE(flag("a"));
    EXPECT_FALSE(flag("b"));
    EXPECT_TRUE(flag("c"));
}

TEST_P(SkinFlagUserDataSystemTest, FirstFrameRewritesAMessyListTrimmedAndJoined) {
    Store(" a ,, c ");

    _systems.Initialize();
    _systems.Execute();

    // Both orders are accepted because the order of the written ids is not part of the contract.
    EXPECT_TRUE(storedText() == "a, c" || storedText() == "c, a") << storedText();
}

TEST_P(SkinFlagUserDataSystemTest, ChangesAreAppliedToTheStoredSetAndUnknownIdsKept) {
    Store("ghost, a");
    _systems.Initialize();
    // This pass takes care of the write that follows loading, so the next one covers only the two
    // flag changes.
    _systems.Execute();

    flag("a", false);
    flag("b", true);
    _systems.Execute();

    // Starting from ghost and a, removing a and adding b leaves ghost and b. Writing only the
    // flagged entities would lose ghost.
    EXPECT_EQ(storedIds(), (std::set<std::string>{"ghost", "b"}));
}

TEST_P(SkinFlagUserDataSystemTest, FlagSetBeforeInitializeIsStoredOnAFreshInstall) {
    // The skins are created and the default skin flagged after the list is built, before this loads.
    flag("a", true);

    _systems.Initialize();
    _systems.Execute();

    // The store was empty, so this also shows that loading an empty list does not clear a flag
    // that is already set.
    EXPECT_EQ(storedText(), "a");
}

// Lambdas are used because the getter and the setter of a flag share one name and differ only in
// their parameters.
INSTANTIATE_TEST_SUITE_P(Flags, SkinFlagUserDataSystemTest,
                         ::testing::Values(SkinFlagCase{"Seen", "Game.Skin.Seen", Add<SkinSeenUserDataSystem>,
                                                        [](GameEntity& e) { return e.isSkinSeen(); },
                                                        [](GameEntity& e, bool v) { e.isSkinSeen(v); }},
                                           SkinFlagCase{"Unlocked", "Game.Skin.Unlocked",
                                                        Add<SkinUnlockedUserDataSystem>,
                                                        [](GameEntity& e) { return e.isSkinUnlocked(); },
                                                        [](GameEntity& e, bool v) { e.isSkinUnlocked(v); }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
