/*
 * Covers how the selected marble skin is restored from the preference store and written back to
 * it. Initialize turns the stored id into a selection or falls back to another skin, and Execute
 * stores whatever is selected. A stored value therefore has to be in place before Initialize runs.
 */
#include "gameplay/skins/SelectedSkinUserDataSystem.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

constexpr const char* kKey = "Game.Skin.Selected.Marble";

class SelectedSkinUserDataSystemTest : public ::testing::Test {
protected:
    SelectedSkinUserDataSystemTest() {
        AddSkin("locked", SkinUnlockType::Money);
        GameEntity& first = AddSkin("first", SkinUnlockType::Money);
        GameEntity& level = AddSkin("level", SkinUnlockType::Level);
        // Unlocked but disabled, which shows that being unlocked alone does not make a skin
        // selectable.
        AddSkin("off", SkinUnlockType::Disabled).isSkinUnlocked(true);
        // Unlocked in the other order than created: the fallback goes by creation.
        level.isSkinUnlocked(true);
        first.isSkinUnlocked(true);
    }

    GameEntity& AddSkin(const std::string& id, SkinUnlockType unlockType) {
        GameEntity* skin = _contexts.game().CreateEntity();
        skin->AddSkinId(id);
        skin->AddSkinType(SkinType::Marble);
        skin->AddSkinUnlockType(unlockType);
        return *skin;
    }
    // Works only after Initialize, because the fixture itself creates no selection.
    std::string selectedId() {
        return ContextsExtensions::GetEntityWithSkinSelected(_contexts.game(), SkinType::Marble)
            ->skinSelected()
            .Id;
    }

    // Members are built in the order of declaration, so the counting store is installed before the
    // system exists. The skins are added later, in the constructor's body, but still before
    // Initialize.
    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    Contexts _contexts;
    SelectedSkinUserDataSystem _system{_contexts, {SkinType::Marble}};
};

struct RestoreCase {
    std::string name;
    std::optional<std::string> stored;
    std::string selected;
};

class SelectedSkinRestoreTest : public SelectedSkinUserDataSystemTest,
                                public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(SelectedSkinRestoreTest, StoredSkinWinsUnlessMissingOrDisabled) {
    if (GetParam().stored) {
        _store.SetString(kKey, *GetParam().stored);
    }

    _system.Initialize();
    EXPECT_EQ(selectedId(), GetParam().selected);
    _system.Execute();

    // The fallback is written back too: a stored "off" or "ghost" is replaced by "first".
    EXPECT_EQ(_store.GetString(kKey), GetParam().selected);
}

// The fallback is "first" and not "locked", although that one was created earlier, because it has
// to be unlocked. A stored choice is treated more gently: "locked" is kept even though it is not
// unlocked.
INSTANTIATE_TEST_SUITE_P(Stored, SelectedSkinRestoreTest,
                         ::testing::Values(RestoreCase{"Nothing", {}, "first"},
                                           RestoreCase{"UnlockedSkin", "level", "level"},
                                           RestoreCase{"LockedSkin", "locked", "locked"},
                                           RestoreCase{"DisabledSkin", "off", "first"},
                                           RestoreCase{"UnknownSkin", "ghost", "first"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SelectedSkinUserDataSystemTest, NewSelectionIsStoredUnderItsTypesKey) {
    _system.Initialize();
    _system.Execute();

    ContextsExtensions::GetEntityWithSkinSelected(_contexts.game(), SkinType::Marble)
        ->ReplaceSkinSelected(SkinType::Marble, "level");
    // The first Execute has already stored "first", so this one has to notice the change and
    // overwrite it.
    _system.Execute();

    EXPECT_EQ(SelectedSkinUserDataSystem::Key(SkinType::Marble), kKey);
    EXPECT_EQ(_store.GetString(kKey), "level");
}

}  // namespace
