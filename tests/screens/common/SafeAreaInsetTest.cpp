/*
 * Checks that SafeAreaInset turns the safe area's window pixels into canvas units and moves its
 * bar's top and bottom edges inwards by them. InsetWorld builds the canvas, its scaler and a
 * stretched bar; a test then sets the SafeArea on the app context and runs the world before it
 * reads the bar's offsets.
 */
#include "screens/common/SafeAreaInset.hpp"

#include <gtest/gtest.h>

#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "screens/common/ScreenWidgets.hpp"
#include "tests/ui/UiTestWorld.hpp"

namespace {

// A bar stretched over a canvas that scales the 1080 x 1920 reference to the window.
struct InsetWorld {
    explicit InsetWorld(glm::ivec2 window) : ui(window) {
        auto& scaler = ui.canvas->AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.referenceResolution({1080.0f, 1920.0f});
        scaler.matchWidthOrHeight(0.5f);
        ui.Start();
        bar = &ui.world.CreateObject("Bar", ui.canvas);
        engine::RectTransform::Stretch(*bar);
        bar->AddComponent<SafeAreaInset>(ui.contexts());
    }
    engine::RectTransform& rect() { return *bar->GetComponent<engine::RectTransform>(); }

    uitest::UiTestWorld ui;
    engine::GameObject* bar = nullptr;
};

TEST(SafeAreaInsetTest, MovesTheEdgesInByTheInsetsInCanvasUnits) {
    struct Case {
        const char* name;
        glm::ivec2 window;
        int top;
        int bottom;
        glm::vec2 offsets;  // bottom edge up, top edge down, in canvas units
    };
    // Insets are in window pixels: at 540 x 960 the canvas scale is 0.5, so a top inset of 88
    // becomes 88 / 0.5 = 176 units and a bottom one of 34 becomes 68. At 1080 x 1920 the scale is
    // 1 and the numbers stay.
    for (const Case& c : {Case{"no notch", {540, 960}, 0, 0, {0.0f, 0.0f}},
                          Case{"half the reference", {540, 960}, 88, 34, {68.0f, 176.0f}},
                          Case{"the reference itself", {1080, 1920}, 120, 60, {60.0f, 120.0f}}}) {
        SCOPED_TRACE(c.name);
        InsetWorld world(c.window);
        world.ui.contexts().app().ReplaceSafeArea(c.top, c.bottom, 0, 0);
        world.ui.Run(1.0 / 60.0);
        EXPECT_NEAR(world.rect().offsetMin().y, c.offsets.x, 0.01f);
        // offsetMax is measured upwards from the top anchor, so an edge that moves down has a
        // negative value.
        EXPECT_NEAR(world.rect().offsetMax().y, -c.offsets.y, 0.01f);
    }
}

TEST(SafeAreaInsetTest, FollowsTheInsetsWhenTheyChange) {
    InsetWorld world({540, 960});
    world.ui.Run(1.0 / 60.0);
    EXPECT_EQ(world.rect().offsetMax().y, 0.0f) << "no SafeArea yet: nothing covers the screen";
    world.ui.contexts().app().ReplaceSafeArea(44, 0, 0, 0);
    world.ui.Run(1.0 / 60.0);
    EXPECT_NEAR(world.rect().offsetMax().y, -88.0f, 0.01f);
}

}  // namespace
