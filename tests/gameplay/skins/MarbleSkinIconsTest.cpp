/*
 * Draws the icons for a few skins and samples single pixels of the registered sprites to check
 * shape, body colour and outline.
 */
#include "gameplay/skins/MarbleSkinIcons.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Color32.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"

namespace {

MarbleSkinData Skin(const std::string& id, const std::string& icon, engine::Color color) {
    MarbleSkinData skin;
    skin.Id = id;
    skin.Icon = icon;
    skin.PlayerColor = color;
    return skin;
}

class MarbleSkinIconsTest : public ::testing::Test {
protected:
    // The sprite registry is shared by the whole process, so the icons are removed after each test
    // to keep them out of later ones.
    ~MarbleSkinIconsTest() override { engine::Sprites::Default().Clear(); }
};

TEST_F(MarbleSkinIconsTest, IconsAreThePlayersMarbleInTheSkinsColour) {
    const std::vector<MarbleSkinData> skins{Skin("red", "IconRed", engine::Color(1.0f, 0.1f, 0.1f, 1.0f)),
                                            Skin("blue", "IconBlue", engine::Color(0.1f, 0.2f, 1.0f, 1.0f)),
                                            Skin("plain", "", engine::Color::White())};
    MarbleSkinIcons::Register(skins, 64);

    const auto red = engine::Sprites::Default().Find("IconRed");
    const auto blue = engine::Sprites::Default().Find("IconBlue");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(red->bitmap(), nullptr);
    EXPECT_EQ(red->bitmap()->width(), 64);
    // The corner lies about 45 pixels from the middle of the 64-pixel icon, well outside a circle
    // of radius 32.
    EXPECT_EQ(red->bitmap()->Pixel(0, 0).a, 0) << "round, on a clear ground";
    // Left of the middle, clear of the band and the highlight: the body colour shows.
    const engine::Color32 redBody = red->bitmap()->Pixel(20, 36);
    const engine::Color32 blueBody = blue->bitmap()->Pixel(20, 36);
    // Channels are compared with each other instead of with the skin's exact values, so shading on
    // the ball does not matter.
    EXPECT_GT(redBody.r, redBody.b);
    EXPECT_GT(blueBody.b, blueBody.r);
    EXPECT_EQ(redBody.a, 255);
    // The white outline that marks the player's marble on the board rings both.
    for (const auto& icon : {red, blue}) {
        // This pixel is 29 left of the middle and so inside the rim. The limit of 235 leaves room
        // for a slight blend with its neighbours.
        const engine::Color32 rim = icon->bitmap()->Pixel(3, 32);
        EXPECT_GT(rim.r, 235);
        EXPECT_GT(rim.g, 235);
        EXPECT_GT(rim.b, 235);
    }
    EXPECT_EQ(engine::Sprites::Default().Find(""), nullptr) << "a skin without an icon name registers none";
}

}  // namespace
