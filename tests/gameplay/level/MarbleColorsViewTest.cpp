/*
 * Checks the colours that marbles are really drawn in, once a level is loaded beside a chosen skin
 * or beside none. The fixture registers two skins, the tests pick one by id and load a level, and
 * DrawnColorOf reads the colour back from the ball's material. A choice made after loading is
 * followed by a Step before the colours are read again.
 */
#include "gameplay/level/MarbleColorsView.hpp"

#include <gtest/gtest.h>

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/marbles/MarbleColors.hpp"
#include "model/game/MarbleSkinData.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

class MarbleColorsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddSkin(blue, "Blue", engine::Color(0.22f, 0.52f, 0.95f));
        AddSkin(pebble, "Pebble", engine::Color(0.5f, 0.54f, 0.58f));
    }

    void AddSkin(MarbleSkinData& data, const char* id, const engine::Color& color) {
        data.Id = id;
        data.PlayerColor = color;
        board.AddSkin(data);
    }
    void Select(const char* id) { board.SelectSkin(id); }
    // The player beside a light blue marble and a red one, as the levels author them.
    LevelFile Level() const {
        LevelBuilder builder;
        const int a = builder.Point(0, 0);
        const int b = builder.Point(1, 0);
        const int c = builder.Point(2, 0);
        // The order of the Marble calls sets the indices used below: the marble at b is 0, the one
        // at c is 1.
        builder.Connect(a, b).Connect(b, c).Player(a).Marble(b).Marble(c);
        // Three goals for three marbles, each on a point without a connection, so they stay off
        // the track.
        for (float x : {5.0f, 7.0f, 9.0f}) {
            builder.Goal(builder.Point(x, 5));
        }
        LevelFile level = builder.Build();
        level.marbles[0].color = glm::vec4(0.2f, 0.6f, 0.86f, 1.0f);
        return level;
    }
    engine::Color DrawnColorOf(std::size_t marble) const {
        // The renderer sits on the object that turns as the ball rolls, not on the marble's own
        // object.
        const auto* ball =
            board.marble(marble).RotateTransform->gameObject().GetComponent<engine::MeshRenderer>();
        return ball->sharedMaterial()->color();
    }

    Board board;
    MarbleSkinData blue;
    MarbleSkinData pebble;
};

TEST_F(MarbleColorsViewTest, TheLevelsMarblesKeepClearOfTheSelectedSkinsFamilyAndFollowLaterChoices) {
    const MarblePalette& palette = BoardLook::Current().MarbleColors;
    Select("Blue");
    board.Load(Level());
    EXPECT_FALSE(MarbleColors::SameFamily(DrawnColorOf(0), blue.PlayerColor, palette))
        << "the light blue marble is not drawn blue beside the blue skin";
    // The drawn colour is looked up in the palette and must equal the entry of its own slot. A
    // colour that is merely close to a palette entry fails.
    EXPECT_EQ(DrawnColorOf(1), palette.Colors.at(MarbleColors::SlotOf(DrawnColorOf(1), palette)));

    Select("Pebble");
    board.Step();
    // The expected value starts from the authored colour and not from the last drawn one. A marble
    // moved away from blue must therefore find its way back to its own slot.
    EXPECT_EQ(DrawnColorOf(0),
              palette.Colors.at(MarbleColors::SlotOf(engine::Color(0.2f, 0.6f, 0.86f), palette)))
        << "beside a grey skin it is blue again";

    // No skin was added under this id. The marbles keep the colours they had beside Pebble.
    Select("Nobody");
    board.Step();
    EXPECT_EQ(DrawnColorOf(0),
              palette.Colors.at(MarbleColors::SlotOf(engine::Color(0.2f, 0.6f, 0.86f), palette)))
        << "an unknown skin changes nothing";
}

TEST_F(MarbleColorsViewTest, WithoutASkinTheMarblesStandApartFromThePlayersOwnColour) {
    LevelFile level = Level();
    // The player gets exactly the colour of marble 0. Without a selected skin, this authored
    // colour is what the marbles have to keep clear of.
    level.player.color = glm::vec4(0.2f, 0.6f, 0.86f, 1.0f);
    board.Load(level);
    EXPECT_FALSE(MarbleColors::SameFamily(DrawnColorOf(0), engine::Color(0.2f, 0.6f, 0.86f),
                                          BoardLook::Current().MarbleColors));
}

}  // namespace
