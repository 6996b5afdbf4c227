/*
 * Fills a WidgetLayout from JSON through ViewLayout::Load, which returns the struct's default
 * values when a ConfigError is thrown. The checks between the reads compare values already read,
 * so each has to stay below the fields it uses.
 */
#include "screens/common/WidgetLayout.hpp"

WidgetLayout WidgetLayout::Load(const std::filesystem::path& file) {
    return ViewLayout::Load<WidgetLayout>(
        file, "ScreenWidgets", [](const ConfigJson& json, WidgetLayout& read) {
            read.LabelMinFontSize = json.NonNegativeFloat("LabelMinFontSize");
            read.TextButtonPadding = json.NonNegativeFloat("TextButtonPadding");
            read.IconRingWidth = json.NonNegativeFloat("IconRingWidth");
            read.SwitchSize = json.Vec2("SwitchSize");
            read.SwitchKnobSize = json.NonNegativeFloat("SwitchKnobSize");
            read.SwitchTrackInset = json.NonNegativeFloat("SwitchTrackInset");
            // The knob may be as high as the switch but no higher, and a square switch still
            // passes. The defaults, a knob of 68 in 150 x 84, meet both tests; a knob of 90 would
            // fail the first.
            if (read.SwitchKnobSize > read.SwitchSize.y || read.SwitchSize.x < read.SwitchSize.y) {
                json.Fail("SwitchKnobSize", "must fit the switch, which is wider than high");
            }
            read.DiscGlyphSize = json.NonNegativeFloat("DiscGlyphSize");
            read.DiscGlyphFontSize = json.NonNegativeFloat("DiscGlyphFontSize");
            read.DiscGlyphOffsetX = json.Float("DiscGlyphOffsetX");
            read.DiscGlyphColor = json.Color("DiscGlyphColor");
            read.InGameLabelHeight = json.NonNegativeFloat("InGameLabelHeight");
            read.InGameLabelOverhang = json.NonNegativeFloat("InGameLabelOverhang");
            read.CoinCounter = ViewLayout::Box(json, "CoinCounter");
            read.CoinCounterPlateAlpha = json.NonNegativeFloat("CoinCounterPlateAlpha");
            // The lower bound is left to NonNegativeFloat, so just the upper one is tested here;
            // exactly 1 passes.
            if (read.CoinCounterPlateAlpha > 1.0f) {
                json.Fail("CoinCounterPlateAlpha", "must be from 0 to 1");
            }
            read.CoinCounterIconSize = json.NonNegativeFloat("CoinCounterIconSize");
            read.CoinCounterFontSize = json.NonNegativeFloat("CoinCounterFontSize");
        });
}
