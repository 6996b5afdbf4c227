/*
 * Checks how the chosen theme is restored from the preference store and written back. Themes
 * loaded from the shipped assets are registered as app entities, Initialize picks the active one
 * from the stored id, and Execute stores the id of whichever theme is active. Themes therefore
 * have to be registered before Initialize.
 */
#include "gameplay/theme/ThemeUserDataSystem.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "shell/config/AssetThemeConfig.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

const std::filesystem::path kThemes = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "themes";

class ThemeUserDataSystemTest : public ::testing::Test {
protected:
    // The entity gets a plain pointer; the fixture's unique_ptr members keep owning the themes.
    void AddTheme(IThemeConfig& theme) { _contexts.app().CreateEntity()->AddTheme(theme.Id(), &theme); }
    void AddBothThemes() {
        AddTheme(*_default);
        AddTheme(*_dark);
    }
    // Needs an active theme, so the test without a default asks hasThemeConfig instead.
    std::string activeId() const { return _contexts.config().themeConfig().value->Id(); }

    // Members are built in this order, so the counting store is installed before the system is
    // constructed.
    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    std::unique_ptr<AssetThemeConfig> _default = AssetThemeConfig::Load(kThemes / "Default.json");
    std::unique_ptr<AssetThemeConfig> _dark = AssetThemeConfig::Load(kThemes / "Dark.json");
    Contexts _contexts;
    ThemeUserDataSystem _system{_contexts};
};

struct StoredThemeCase {
    std::string name;
    // Empty means that the key is not written at all before the start.
    std::optional<std::string> stored;
    std::string active;
};

class StoredThemeTest : public ThemeUserDataSystemTest,
                        public ::testing::WithParamInterface<StoredThemeCase> {};

TEST_P(StoredThemeTest, StoredThemeIsActiveFromTheStartAndItsIdStoredAfterTheFirstFrame) {
    if (GetParam().stored) {
        _store.SetString("Corvel.Theme.Id", *GetParam().stored);
    }
    AddBothThemes();

    _system.Initialize();
    EXPECT_EQ(activeId(), GetParam().active);
    _system.Execute();

    EXPECT_EQ(_store.GetString("Corvel.Theme.Id"), GetParam().active);
}

// "Sepia" matches no registered theme, so Default becomes active and its id replaces the stale one
// in the store.
INSTANTIATE_TEST_SUITE_P(Stored, StoredThemeTest,
                         ::testing::Values(StoredThemeCase{"Nothing", {}, "Default"},
                                           StoredThemeCase{"Dark", "Dark", "Dark"},
                                           StoredThemeCase{"RemovedTheme", "Sepia", "Default"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ThemeUserDataSystemTest, SwitchingThemeStoresTheNewId) {
    AddBothThemes();
    _system.Initialize();
    // This first frame deals with the starting theme, so the second Execute has to notice a real
    // change.
    _system.Execute();

    _contexts.config().ReplaceThemeConfig(_dark.get());
    _system.Execute();

    EXPECT_EQ(_store.GetString("Corvel.Theme.Id"), "Dark");
    EXPECT_EQ(ThemeUserDataSystem::CurrentThemeId(), "Dark");
}

TEST_F(ThemeUserDataSystemTest, WithoutADefaultThemeNothingIsActivatedOrStored) {
    // Dark is registered but neither stored nor named as the default, and it must not be picked
    // merely for being the one theme present.
    AddTheme(*_dark);

    _system.Initialize();
    _system.Execute();

    EXPECT_FALSE(_contexts.config().hasThemeConfig());
    EXPECT_FALSE(_store.HasKey("Corvel.Theme.Id"));
}

}  // namespace
