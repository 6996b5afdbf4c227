#include "gameplay/marbles/ColorContrast.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "shell/json/ConfigJson.hpp"

namespace {

engine::Color Hex(const char* text) {
    return ConfigJson::ParseHexColor(text).value();
}

TEST(ColorContrastTest, RatiosFollowTheRelativeLuminanceFormula) {
    struct Case {
        const char* a;
        const char* b;
        float ratio;
    };
    // Reference values of the formula: the extremes, the grey that just passes text contrast on white, and
    // coloured pairs where the green channel's weight shows.
    const std::vector<Case> cases{
        {"#000000", "#FFFFFF", 21.0f}, {"#FFFFFF", "#FFFFFF", 1.0f},  {"#767676", "#FFFFFF", 4.54f},
        {"#FF0000", "#FFFFFF", 4.00f}, {"#00FF00", "#000000", 15.3f}, {"#0000FF", "#FFFFFF", 8.59f},
        {"#808080", "#000000", 5.32f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ColorContrast::Ratio(Hex(c.a), Hex(c.b)), c.ratio, 0.01f) << c.a << " on " << c.b;
        EXPECT_FLOAT_EQ(ColorContrast::Ratio(Hex(c.a), Hex(c.b)), ColorContrast::Ratio(Hex(c.b), Hex(c.a)));
    }
}

TEST(ColorContrastTest, LuminanceIgnoresAlphaAndRunsFromBlackToWhite) {
    EXPECT_FLOAT_EQ(ColorContrast::RelativeLuminance(engine::Color::Black()), 0.0f);
    EXPECT_FLOAT_EQ(ColorContrast::RelativeLuminance(engine::Color::White()), 1.0f);
    EXPECT_FLOAT_EQ(ColorContrast::RelativeLuminance(Hex("#3985F280")),
                    ColorContrast::RelativeLuminance(Hex("#3985F2")));
    // The dark end of the curve is linear: a channel of 0.03 is 0.03 / 12.92.
    EXPECT_NEAR(ColorContrast::Linear(0.03f), 0.03f / 12.92f, 1e-7f);
}

}  // namespace
