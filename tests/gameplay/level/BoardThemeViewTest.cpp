/*
 * Checks that the player's ring and the shared groove material take their colours from the current
 * theme's palette, both when a board is built and when the theme changes later. The dark theme is
 * put in the config context before the level loads; the light one is then handed straight to the
 * theme view on the standing board.
 */
#include "gameplay/level/BoardThemeView.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/level/BoardMeshes.hpp"
#include "shell/config/AssetThemeConfig.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

const std::filesystem::path Themes = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "themes";

TEST(BoardThemeViewTest, TheBoardAndThePlayersRingTakeTheCurrentThemesPalette) {
    const auto light = AssetThemeConfig::Load(Themes / "Default.json");
    const auto dark = AssetThemeConfig::Load(Themes / "Dark.json");
    ASSERT_TRUE(light && dark);
    Board board;
    board.contexts->config().SetThemeConfig(dark.get());
    LevelBuilder builder;
    const int a = builder.Point(0, 0);
    builder.Connect(a, builder.Point(1, 0)).Player(a).Goal(builder.Point(3, 3));
    board.Load(builder.Build());
    // The same renderer is checked before and after the switch, so it has to be recoloured in
    // place.
    const engine::SpriteRenderer* ring = board.player().Mark;
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->gameObject().IsChildOf(board.player().gameObject()));
    EXPECT_EQ(ring->color(), BoardLook::Current().PaletteFor("Dark").PlayerRing);
    EXPECT_EQ(BoardMeshes::GrooveMaterial()->color(), BoardLook::Current().PaletteFor("Dark").Groove);

    // As the Config events deliver a switch of theme.
    board.level->GetComponent<BoardThemeView>()->OnAnyThemeConfig(nullptr, light.get());
    // The context still holds the dark theme here, so the new colours have to come from the theme
    // passed to the callback.
    EXPECT_EQ(ring->color(), BoardLook::Current().PaletteFor("Default").PlayerRing);
    EXPECT_EQ(BoardMeshes::GrooveMaterial()->color(), BoardLook::Current().PaletteFor("Default").Groove);
}

}  // namespace
