/*
 * Checks how a canvas derives its scale from the screen and how that scale carries over to the
 * elements it lays out. The parameterised cases ask the scaler for a factor directly. The other
 * tests run a forced canvas update first and then read sizes and pixel positions, since no frame
 * is ticked to do the layout for them.
 */
#include "engine/canvas/Canvas.hpp"

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"
#include "engine/canvas/CanvasScaler.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {
namespace {

// One scaler setup and the factor it should give for a screen size. The name becomes the test's
// suffix, so it must be unique and made of characters gtest accepts.
struct ScaleCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    glm::vec2 screen;
    float expected;
};

class ScalerFactor : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalerFactor, FollowsTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    World world;
    auto& scaler = world.CreateObject("Canvas").AddComponent<CanvasScaler>();
    scaler.uiScaleMode(c.mode);
    // Set in each case, although only ConstantPixelSize expects 1.5 back. The other cases thereby
    // show that scaling with the screen ignores it.
    scaler.scaleFactor(1.5f);
    scaler.referenceResolution({540, 960});
    scaler.screenMatchMode(c.match);
    scaler.matchWidthOrHeight(c.matchWidthOrHeight);

    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-4f);
}

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;
// A 1080 x 960 screen against the 540 x 960 reference gives a width ratio of 2 and a height ratio
// of 1. Because the two differ, the cases can tell the modes apart: Expand takes the smaller ratio
// and Shrink the larger.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerFactor,
    ::testing::Values(
        ScaleCase{
            "ConstantPixelSize", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {100, 100}, 1.5f},
        ScaleCase{"MatchWidth", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {1080, 960}, 2.0f},
        ScaleCase{"MatchHeight", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {1080, 960}, 1.0f},
        // Halfway blends logarithmically: the geometric mean of 2 and 1.
        ScaleCase{"MatchBoth",
                  Mode::ScaleWithScreenSize,
                  Match::MatchWidthOrHeight,
                  0.5f,
                  {1080, 960},
                  1.41421356f},
        ScaleCase{"Expand", Mode::ScaleWithScreenSize, Match::Expand, 0, {1080, 960}, 1.0f},
        ScaleCase{"Shrink", Mode::ScaleWithScreenSize, Match::Shrink, 0, {1080, 960}, 2.0f}),
    [](const auto& info) { return info.param.name; });

TEST(Canvas, CoversTheScreenInCanvasUnitsAndPlacesElementsInPixels) {
    CanvasTestScene scene({1080, 1920});
    auto& scaler = scene.canvas->AddComponent<CanvasScaler>();
    scaler.uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.referenceResolution({540, 960});
    RectTransform& corner = scene.Element(*scene.canvas, "Corner", {0, 0}, {10, 10});
    // Both anchors sit on the canvas's upper-right corner, so the offset is measured from (540,
    // 960). That puts the element at (520, 920) canvas units, and the scale of 2 turns this into
    // pixel (1040, 1840).
    corner.anchorMin({1, 1});
    corner.anchorMax({1, 1});
    corner.anchoredPosition({-20, -40});

    Canvas::ForceUpdateCanvases(scene.world);

    const Canvas& canvas = *scene.canvas->GetComponent<Canvas>();
    EXPECT_EQ(canvas.scaleFactor(), 2.0f);
    EXPECT_EQ(canvas.size(), glm::vec2(540, 960));
    EXPECT_EQ(corner.transform().position(), glm::vec3(1040, 1840, 0));
}

TEST(Canvas, KeepsItsLayoutWhenTheScreenChangesSize) {
    CanvasTestScene scene({540, 960});
    auto& scaler = scene.canvas->AddComponent<CanvasScaler>();
    scaler.uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.referenceResolution({540, 960});
    scaler.matchWidthOrHeight(0.5f);
    RectTransform& panel = scene.Element(*scene.canvas, "Panel", {270, 480}, {200, 100});

    // Gives the panel's position as a fraction of the current screen. The update comes first
    // because a new resolution reaches the transforms only through layout.
    const auto normalized = [&] {
        Canvas::ForceUpdateCanvases(scene.world);
        const glm::vec3 position = panel.transform().position();
        const Screen& screen = scene.world.screen();
        return glm::vec2(position.x / static_cast<float>(screen.width()),
                         position.y / static_cast<float>(screen.height()));
    };
    const glm::vec2 before = normalized();
    // Halving both sides gives a scale of 0.5. The panel moves from (270, 480) to (135, 240),
    // still the middle of the screen, and its 200 units cover 100 pixels.
    scene.world.screen().SetResolution(270, 480);
    const glm::vec2 after = normalized();

    EXPECT_NEAR(before.x, after.x, 1e-4f);
    EXPECT_NEAR(before.y, after.y, 1e-4f);
    EXPECT_NEAR(panel.WorldBounds().width, 100.0f, 1e-3f);
}

TEST(Canvas, ACanvasInsideAnotherIsLaidOutAsOneOfItsElements) {
    CanvasTestScene scene;
    RectTransform& inner = scene.Element(*scene.canvas, "Inner", {100, 100}, {50, 50});
    // A root canvas would take the size of the screen. The nested one must keep the 50 x 50
    // rectangle and the position its parent gives it.
    inner.gameObject().AddComponent<Canvas>();

    Canvas::ForceUpdateCanvases(scene.world);

    EXPECT_FALSE(inner.GetComponent<Canvas>()->isRootCanvas());
    EXPECT_EQ(&inner.GetComponent<Canvas>()->rootCanvas(), scene.canvas->GetComponent<Canvas>());
    EXPECT_EQ(inner.rect().size(), glm::vec2(50, 50));
    EXPECT_EQ(inner.transform().position(), glm::vec3(100, 100, 0));
}

}  // namespace
}  // namespace engine
