/*
 * Checks how marble colours are sorted into families, matched to a palette entry, and replaced
 * when they clash with the player's colour. Colours are written as hex text and turned into engine
 * colours by Hex. The first three tests use the six-entry palette of Rainbow, so an expected slot
 * is a position in that list. The last test uses palettes that offer no way out of a clash.
 */
#include "gameplay/marbles/MarbleColors.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "shell/json/ConfigJson.hpp"

namespace {

// Takes value() without looking first, so the text must be one that ParseHexColor accepts.
engine::Color Hex(const std::string& text) {
    return ConfigJson::ParseHexColor(text).value();
}

// Red, orange, amber, green, blue, purple: one entry per colour name, in rainbow order.
MarblePalette Rainbow() {
    MarblePalette palette;
    for (const char* color : {"#E14841", "#D66B12", "#BA8803", "#059B47", "#0C85EC", "#A953CC"}) {
        palette.Colors.push_back(Hex(color));
    }
    // Both thresholds feed the family decisions below, so changing either can flip an expected
    // result in the tables.
    palette.FamilyHueSpan = 45.0f;
    palette.NeutralChroma = 0.05f;
    return palette;
}

TEST(MarbleColorsTest, FamiliesGroupNearHuesAndGreys) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        bool same;
    };
    const std::vector<Case> cases{
        {"the default blue skin and the levels' light blue", "#4C8DF6", "#3399DB", true},
        {"a sunny yellow and an amber gold", "#FFC83D", "#BA8803", true},
        {"a pink and a red, across hue zero", "#E853A5", "#E14841", true},
        {"blue and purple", "#0C85EC", "#A953CC", false},
        {"red and green", "#E14841", "#059B47", false},
        {"two greys of different lightness", "#808A95", "#2D3142", true},
        {"a grey and a blue", "#808A95", "#0C85EC", false},
    };
    const MarblePalette palette = Rainbow();
    for (const Case& c : cases) {
        EXPECT_EQ(MarbleColors::SameFamily(Hex(c.a), Hex(c.b), palette), c.same) << c.name;
        // Being of one family must not depend on the order of the arguments. A hue difference
        // taken with its sign, for example, could pass one way round and fail the other.
        EXPECT_EQ(MarbleColors::SameFamily(Hex(c.b), Hex(c.a), palette), c.same) << c.name << ", swapped";
    }
}

TEST(MarbleColorsTest, AnAuthoredColourStandsForTheEntryNearestInHue) {
    struct Case {
        glm::vec3 authored;
        std::size_t slot;
    };
    // The six colours the shipped levels are authored in; their bright yellow is nearer the amber in hue
    // than the orange, though not in lightness.
    const std::vector<Case> cases{
        {{0.91f, 0.3f, 0.24f}, 0}, {{0.9f, 0.49f, 0.13f}, 1}, {{0.95f, 0.77f, 0.06f}, 2},
        {{0.18f, 0.8f, 0.44f}, 3}, {{0.2f, 0.6f, 0.86f}, 4},  {{0.61f, 0.35f, 0.71f}, 5},
    };
    const MarblePalette palette = Rainbow();
    for (const Case& c : cases) {
        const engine::Color authored(c.authored.r, c.authored.g, c.authored.b);
        EXPECT_EQ(MarbleColors::SlotOf(authored, palette), c.slot) << "slot " << c.slot;
    }
    // A grey, having no hue, takes the entry nearest in lightness and colour.
    MarblePalette withGrey = palette;
    // Appended after the six rainbow colours, so its slot is 6 and slots 0 to 5 keep their
    // meaning.
    withGrey.Colors.push_back(Hex("#8A8A8A"));
    EXPECT_EQ(MarbleColors::SlotOf(Hex("#9A9A9A"), withGrey), 6u);
    // An empty palette also answers 0, so a returned slot does not prove that Colors holds an
    // entry there.
    EXPECT_EQ(MarbleColors::SlotOf(Hex("#9A9A9A"), MarblePalette{}), 0u);
}

TEST(MarbleColorsTest, MarblesOfThePlayersFamilyMoveOnToAFreeEntryOfAnother) {
    const MarblePalette palette = Rainbow();
    const engine::Color red = palette.Colors[0];
    const engine::Color orange = palette.Colors[1];
    const engine::Color amber = palette.Colors[2];
    const engine::Color green = palette.Colors[3];
    const engine::Color blue = palette.Colors[4];
    const engine::Color purple = palette.Colors[5];
    struct Case {
        const char* name;
        const char* player;
        std::vector<engine::Color> authored;
        // One colour for each authored marble, in the same order.
        std::vector<engine::Color> drawn;
    };
    // In the wrapping case purple is slot 5. The search goes on to slot 0, finds red used by the
    // level, and settles on orange in slot 1. In the warm case red passes orange, amber and the
    // used green and takes blue, then orange takes purple. Amber finds nothing free and shares
    // green with the marble already there.
    const std::vector<Case> cases{
        {"a grey player clashes with none", "#808A95", {red, blue, amber}, {red, blue, amber}},
        {"the blue skin sends the blue marble on to purple",
         "#3985F2",
         {red, blue, amber},
         {red, purple, amber}},
        {"marbles of one entry stay alike", "#3985F2", {blue, red, blue}, {purple, red, purple}},
        {"the next entry wraps round and skips those the level uses",
         "#9B59B6",
         {purple, red},
         {orange, red}},
        {"a warm skin sends three warm marbles into the cool entries, sharing the last",
         "#E36713",
         {red, orange, amber, green},
         {blue, purple, green, green}},
        {"no marbles, no colours", "#3985F2", {}, {}},
    };
    for (const Case& c : cases) {
        const engine::Color player = Hex(c.player);
        const std::vector<engine::Color> drawn = MarbleColors::Drawn(player, c.authored, palette);
        // The authored colours here are palette entries themselves, so a marble that stays put
        // compares equal to its entry.
        EXPECT_EQ(drawn, c.drawn) << c.name;
        for (const engine::Color& color : drawn) {
            // Checks the purpose apart from the table: whatever was drawn, no marble may look like
            // the player's.
            EXPECT_FALSE(MarbleColors::SameFamily(color, player, palette)) << c.name;
        }
    }
}

TEST(MarbleColorsTest, APaletteWithNothingOutsideThePlayersFamilyLeavesTheAuthoredColours) {
    const std::vector<engine::Color> authored{Hex("#E84D3D"), Hex("#3399DB")};
    MarblePalette warm;
    // Both entries are in the warm player's family, so a clashing marble has nowhere to go.
    warm.Colors = {Hex("#E14841"), Hex("#D66B12")};
    // The authored red is not itself a palette entry, so equality shows that it comes back
    // unchanged and is not snapped to the nearest one.
    EXPECT_EQ(MarbleColors::Drawn(Hex("#E56566"), {authored[0]}, warm),
              std::vector<engine::Color>{authored[0]});
    EXPECT_EQ(MarbleColors::Drawn(Hex("#E56566"), authored, MarblePalette{}), authored);
}

}  // namespace
