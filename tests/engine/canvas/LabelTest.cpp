/*
 * Checks how a label wraps, sizes and aligns its text, and how it finds links under a point.
 * LabelAt places a label and runs a canvas update. Tests then change properties and read the
 * layout again without another update, so they also rely on the label refreshing itself on demand.
 * Expected widths are measured with the default font instead of being written as numbers.
 */
#include "engine/canvas/Label.hpp"

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"
#include "engine/render/FontLibrary.hpp"

namespace engine {
namespace {

class LabelTest : public ::testing::Test {
protected:
    Label& LabelAt(glm::vec2 centre, glm::vec2 size, const std::string& text) {
        Label& label = scene.Element(*scene.canvas, "Label", centre, size).gameObject().AddComponent<Label>();
        label.text(text);
        label.fontSize(30.0f);
        Canvas::ForceUpdateCanvases(scene.world);
        return label;
    }
    // Measures at a pixel size, which equals canvas units only at a scale of 1. At other scales
    // the result has to be divided by the scale.
    static float Width(std::u32string_view text, int size = 30) {
        return FontLibrary::Default().Face(FontLibrary::kDefaultFont, size).Measure(text);
    }

    CanvasTestScene scene;
};

TEST_F(LabelTest, FindsTheLinkUnderAScreenPoint) {
    // The label spans x 100..500, y 370..430; text starts at its top-left corner.
    Label& label = LabelAt({300, 400}, {400, 60}, "Read the <link=\"terms\">terms</link> now");
    // The tag itself takes no room: the link begins right after the width of the visible text
    // before it.
    const float linkStart = 100.0f + Width(U"Read the ");
    const float linkMiddle = linkStart + Width(U"terms") * 0.5f;
    // Half the font size below the top edge at 430, which falls inside the first line.
    const float lineMiddle = 430.0f - 15.0f;

    EXPECT_EQ(label.FindIntersectingLink({linkMiddle, lineMiddle}), 0);
    EXPECT_EQ(label.FindIntersectingLink({105.0f, lineMiddle}), -1) << "before the link";
    EXPECT_EQ(label.FindIntersectingLink({linkMiddle, 380.0f}), -1) << "below the line";
    EXPECT_EQ(label.FindIntersectingLink({480.0f, lineMiddle}), -1) << "after the text";
    EXPECT_EQ(label.linkInfo(0), (TextLink{"terms", "terms"}));
    // There is only one link, so index 3 is out of range and yields an empty TextLink.
    EXPECT_EQ(label.linkInfo(3), TextLink{});

    // The label moves down by 100 and no canvas update is forced. The same point shifted by 100
    // must hit the link at once.
    label.rectTransform().anchoredPosition({300, 300});
    EXPECT_EQ(label.FindIntersectingLink({linkMiddle, lineMiddle - 100.0f}), 0)
        << "the hit test follows the label";
}

TEST_F(LabelTest, AutoSizingTakesTheLargestWholeSizeThatFits) {
    Label& label = LabelAt({300, 400}, {200, 60}, "The quick brown fox jumps");
    label.enableAutoSizing(true);
    label.fontSizeMin(10.0f);
    label.fontSizeMax(80.0f);

    const float used = label.fontSizeUsed();
    EXPECT_GT(used, 10.0f);
    EXPECT_LT(used, 80.0f);
    EXPECT_LE(label.textSize().y, 60.0f);
    // The chosen size is applied by hand, one step larger. If the text still fitted then, auto
    // sizing would have stopped too early.
    label.enableAutoSizing(false);
    label.fontSize(used + 1.0f);
    EXPECT_GT(label.textSize().y, 60.0f) << "one size larger no longer fits";

    label.enableAutoSizing(true);
    // Ample room would allow more than 80, so the maximum caps it. The 5 x 5 rectangle below
    // reaches the other limit, where the minimum is used even though the text overflows.
    label.rectTransform().sizeDelta({2000, 500});
    EXPECT_EQ(label.fontSizeUsed(), 80.0f);
    label.rectTransform().sizeDelta({5, 5});
    EXPECT_EQ(label.fontSizeUsed(), 10.0f) << "nothing fits: the minimum";
}

TEST_F(LabelTest, WrapsAtSpacesAndBreaksWordsLongerThanTheLine) {
    const float wordWidth = Width(U"wrap");
    // A line holds one and a half words, so two words never share one and three words take three
    // lines.
    Label& label = LabelAt({300, 400}, {wordWidth * 1.5f, 300}, "wrap wrap wrap");
    EXPECT_EQ(label.layout().lines().size(), 3u);

    // Without spaces the text can only break inside the word. The test leaves the exact number of
    // lines open and requires that none exceeds the width, with a little room for rounding.
    label.text("wrapwrapwrap");
    EXPECT_GE(label.layout().lines().size(), 2u);
    for (const auto& line : label.layout().lines()) {
        EXPECT_LE(line.width, wordWidth * 1.5f + 0.01f);
    }

    label.enableWordWrapping(false);
    EXPECT_EQ(label.layout().lines().size(), 1u);
}

// An anchor and the share of the free room that should lie left of and below the text.
struct AlignmentCase {
    const char* name;
    TextAnchor alignment;
    glm::vec2 fraction;  // where the text's lower-left corner sits in the free room
};

class LabelAlignment : public LabelTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(LabelAlignment, PlacesTheTextInItsRectangle) {
    Label& label = LabelAt({300, 400}, {400, 200}, "Hi");
    label.alignment(GetParam().alignment);
    const TextLayout& layout = label.layout();
    const Rect area = label.rectTransform().rect();
    // What the rectangle has left once the text is in it. A fraction of 0 puts the text at the
    // left or bottom edge, 1 at the right or top.
    const glm::vec2 free = area.size() - layout.size();
    const glm::vec2 origin = layout.LineOrigin(0, area, label.alignment());
    const TextLayout::Line& line = layout.lines()[0];

    EXPECT_NEAR(origin.x, area.x + free.x * GetParam().fraction.x, 1e-3f);
    // The origin lies on the baseline. Taking off the descent and the part of the line height
    // beyond ascent and descent reaches the bottom of the line, which is the corner the fraction
    // describes.
    EXPECT_NEAR(origin.y - line.descent - (line.height - line.ascent - line.descent),
                area.y + free.y * GetParam().fraction.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, LabelAlignment,
                         ::testing::Values(AlignmentCase{"UpperLeft", TextAnchor::UpperLeft, {0, 1}},
                                           AlignmentCase{
                                               "MiddleCenter", TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                                           AlignmentCase{"LowerRight", TextAnchor::LowerRight, {1, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LabelTest, PrefersItsUnwrappedWidthAndItsWrappedHeight) {
    const float wordWidth = Width(U"wrap");
    // At one and a half words wide the text wraps into two lines. The preferred width ignores that
    // and measures one line, while the preferred height is that of the wrapped layout.
    Label& label = LabelAt({300, 400}, {wordWidth * 1.5f, 50}, "wrap wrap");
    const glm::vec2 preferred = label.preferredSize();

    EXPECT_NEAR(preferred.x, Width(U"wrap wrap"), 0.01f);
    EXPECT_NEAR(preferred.y, label.layout().size().y, 0.01f);
    EXPECT_EQ(label.layout().lines().size(), 2u);
}

TEST_F(LabelTest, TextIsSetSharpAtTheCanvasScale) {
    // Glyphs are set at 30 * 2 = 60 pixels, and the measured width is divided by 2 to return to
    // canvas units. Layout in unscaled glyphs would give a slightly different width.
    scene.canvas->GetComponent<Canvas>()->scaleFactor(2.0f);
    Label& label = LabelAt({100, 100}, {400, 100}, "Hi");

    EXPECT_EQ(label.layout().glyphs()[0].face->pixelSize(), 60);
    EXPECT_NEAR(label.textSize().x, Width(U"Hi", 60) / 2.0f, 0.01f);
}

}  // namespace
}  // namespace engine
