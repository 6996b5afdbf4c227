// The shipped board colours as a player meets them: every skin beside every shipped level's marbles, and
// every authored colour of both themes against the tiles it lies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/marbles/ColorContrast.hpp"
#include "gameplay/marbles/MarbleColors.hpp"
#include "model/game/MarbleSkinData.hpp"
#include "shell/config/ScriptableGameConfig.hpp"
#include "shell/config/ScriptableViewConfig.hpp"

namespace {

const std::filesystem::path Assets(ROLLWAY_ASSETS_DIR);

// What the tests need from a level file: the name for failure messages and the authored marble
// colours in file order.
struct ShippedLevel {
    std::string name;
    std::vector<engine::Color> marbles;
};

class ShippedBoardColorsTest : public ::testing::Test {
protected:
    // Runs once for each test suite, before its first test. The look is loaded first because
    // Palette() and the themes read it through BoardLook::Current().
    static void SetUpTestSuite() {
        ASSERT_TRUE(BoardLook::Load(Assets / "config/BoardLook.json"));
        view = ScriptableViewConfig::Load(Assets / "config/ViewConfig.json");
        const auto game = ScriptableGameConfig::Load(Assets / "config/GameConfig.json");
        // Both files must have loaded, as the loop below reads the level names through game. The
        // game configuration itself ends with this function; names and colours are copied into
        // levels.
        ASSERT_TRUE(view && game);
        for (const std::string& name : game->Levels()) {
            auto file = LevelFileReader::Read(Assets / "levels" / (name + ".json"));
            ASSERT_TRUE(file) << name;
            ShippedLevel level{name, {}};
            for (const LevelFile::Marble& marble : file.value().marbles) {
                level.marbles.emplace_back(marble.color.r, marble.color.g, marble.color.b, marble.color.a);
            }
            levels.push_back(std::move(level));
        }
    }
    // The theme suite derives from this fixture and shares these static members, so the set-up
    // runs again for it. Without the clear, its levels would be appended to those of the first
    // suite.
    static void TearDownTestSuite() {
        view.reset();
        levels.clear();
    }

    static const MarblePalette& Palette() { return BoardLook::Current().MarbleColors; }

    static inline std::unique_ptr<ScriptableViewConfig> view;
    static inline std::vector<ShippedLevel> levels;
};

TEST_F(ShippedBoardColorsTest, NoSkinEverRollsBesideAMarbleOfItsColourFamily) {
    // With no skins or no levels the loops below would run zero times and the test would pass
    // without checking a thing.
    ASSERT_FALSE(view->MarbleSkins().empty());
    ASSERT_FALSE(levels.empty());
    for (const MarbleSkinData& skin : view->MarbleSkins()) {
        for (const ShippedLevel& level : levels) {
            // Drawn answers with one colour per marble in the same order, so index i means the
            // same marble in both lists.
            const std::vector<engine::Color> drawn =
                MarbleColors::Drawn(skin.PlayerColor, level.marbles, Palette());
            ASSERT_EQ(drawn.size(), level.marbles.size());
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_FALSE(MarbleColors::SameFamily(drawn[i], skin.PlayerColor, Palette()))
                    << skin.Id << " on " << level.name << ", marble " << i;
                // An exact match is asked for: a colour mixed to get away from the skin's family
                // would pass the check above but fail this one.
                EXPECT_NE(std::find(Palette().Colors.begin(), Palette().Colors.end(), drawn[i]),
                          Palette().Colors.end())
                    << skin.Id << " on " << level.name << ", marble " << i << " is drawn in a palette colour";
            }
        }
    }
}

TEST_F(ShippedBoardColorsTest, TheDefaultSkinMeetsNoBlueAndTheGoldOnesNoAmber) {
    // Level 12 holds a red, a blue and a yellow marble beside the player.
    const auto level12 =
        std::find_if(levels.begin(), levels.end(), [](const auto& l) { return l.name == "Level12"; });
    ASSERT_NE(level12, levels.end());
    const engine::Color blue = Palette().Colors.at(4);
    const engine::Color amber = Palette().Colors.at(2);
    // A grey player stands in nobody's way, so each marble keeps its own slot. This is the
    // baseline for the skins below.
    const std::vector<engine::Color> usual =
        MarbleColors::Drawn(engine::Color(0.5f, 0.5f, 0.5f), level12->marbles, Palette());
    // Proves that the level does show blue and amber beside a neutral player. Otherwise a count of
    // zero further down could just mean that the level has no such marble.
    ASSERT_EQ(usual, (std::vector<engine::Color>{Palette().Colors.at(0), blue, amber}));
    for (const MarbleSkinData& skin : view->MarbleSkins()) {
        const std::vector<engine::Color> drawn =
            MarbleColors::Drawn(skin.PlayerColor, level12->marbles, Palette());
        // Skins are picked by their Id in the view configuration. If one is renamed there, the
        // name here has to follow, or its check no longer runs.
        if (skin.Id == "Classic") {
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), blue), 0);
        }
        if (skin.Id == "Sunny" || skin.Id == "Gold") {
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), amber), 0) << skin.Id;
        }
    }
}

// Runs each of its tests once per theme name. The parameter is the Id of a palette, and contrast
// is measured against that theme's tile colour.
class ShippedThemeContrastTest : public ShippedBoardColorsTest,
                                 public ::testing::WithParamInterface<const char*> {
protected:
    const BoardPalette& Theme() const { return BoardLook::Current().PaletteFor(GetParam()); }
    float AgainstTiles(const engine::Color& color) const { return ColorContrast::Ratio(color, Theme().Tile); }
};

TEST_P(ShippedThemeContrastTest, TheTrackAndTheGoalsStandOutFromTheTiles) {
    // Makes sure the palette found is the one asked for, so that the ratios below are not taken
    // from another theme.
    ASSERT_EQ(Theme().Id, GetParam());
    // The larger of the two ratios counts: a groove close to the tile colour is fine as long as
    // its edge reaches the limit, and the other way round.
    EXPECT_GE(std::max(AgainstTiles(Theme().Groove), AgainstTiles(Theme().GrooveEdge)),
              ColorContrast::GraphicalObjects)
        << "the track by its channel or its lip";
    EXPECT_GE(std::max(AgainstTiles(Theme().Hole), AgainstTiles(Theme().HoleRim)),
              ColorContrast::GraphicalObjects)
        << "a hole by its inside or its lip";
}

TEST_P(ShippedThemeContrastTest, EveryMarbleColourEverySkinAndThePlayersRingStandOutFromTheTiles) {
    // These are the colours marbles can be drawn in whatever the level authors, so checking the
    // palette covers the marbles of every shipped level.
    for (std::size_t i = 0; i < Palette().Colors.size(); ++i) {
        EXPECT_GE(AgainstTiles(Palette().Colors[i]), ColorContrast::GraphicalObjects)
            << "palette colour " << i;
    }
    for (const MarbleSkinData& skin : view->MarbleSkins()) {
        EXPECT_GE(AgainstTiles(skin.PlayerColor), ColorContrast::GraphicalObjects) << skin.Id;
    }
    EXPECT_GE(AgainstTiles(Theme().PlayerRing), ColorContrast::GraphicalObjects) << "the player's ring";
}

// Two themes and two tests make four runs. A further theme needs its Id in this list to be
// checked.
INSTANTIATE_TEST_SUITE_P(Themes, ShippedThemeContrastTest, ::testing::Values("Default", "Dark"));

}  // namespace
