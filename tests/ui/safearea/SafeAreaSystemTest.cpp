/*
 * Checks how a screen's safe area becomes pixel insets, a canvas size and a pixel conversion, and
 * how the canvas and camera adapters follow them. The fixture sets up the config and the safe area
 * and runs one frame, after which the tests read the results. SafeAreaUtil is given only a pixel
 * count, so its answer also depends on the screen the test has set up: 100 pixels give 88 in one
 * test and 83 in another.
 */
#include "ui/safearea/SafeAreaSystem.hpp"

#include <gtest/gtest.h>

#include "engine/canvas/CanvasScaler.hpp"
#include "engine/scene/Camera.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/safearea/SafeAreaCamera.hpp"
#include "ui/safearea/SafeAreaCanvas.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"

namespace {

// A screen of the given size whose safe area is set, and the safe-area system initialized on it.
struct SafeAreaFixture {
    // The reference size and the safe area are both in place before Start, and the one Tick lets
    // the system work from them before a test reads Area or Factor.
    SafeAreaFixture(glm::ivec2 screen, engine::Rect safeArea, glm::vec2 reference) : ui(screen) {
        game.referenceResolution = reference;
        ui.Config().ReplaceGameConfig(&game);
        ui.world.screen().safeArea(safeArea);
        ui.systems->Emplace<SafeAreaSystem>(ui.contexts());
        ui.Start();
        ui.Tick();
    }
    const SafeAreaComponent& Area() const { return ui.contexts().app().safeArea(); }
    const SafeAreaFactorComponent& Factor() const { return ui.contexts().app().safeAreaFactor(); }

    // Declared before ui, whose config is given a pointer to it, so it is built first and
    // destroyed last.
    FakeGameConfig game;
    uitest::UiTestWorld ui;
};

TEST(SafeAreaSystemTest, TopInsetEnlargesTheCanvasAndConvertsPixelsInSinglePrecision) {
    SafeAreaFixture f({1000, 2000}, engine::Rect(0, 0, 1000, 1800), {900, 1600});
    EXPECT_EQ(f.Area().Top, 200);
    EXPECT_EQ(f.Area().Bottom, 0);
    // The numbers fit a canvas that grows by the inset at the reference scale: 1600 + 200 * 1600 /
    // 2000 = 1760. A pixel is then worth 1760 / 2000 = 0.88 units, so 200 pixels make 176.
    EXPECT_FLOAT_EQ(f.Factor().RequiredCanvasSize.y, 1760.0f);
    EXPECT_FLOAT_EQ(f.Factor().BorderCanvasSize.y, 176.0f);
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(200), 176);
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(100), 88);
}

TEST(SafeAreaSystemTest, AConversionJustBelowAWholeNumberTruncatesDown) {
    SafeAreaFixture f({1000, 2000}, engine::Rect(0, 0, 1000, 1900), {900, 1600});
    // The same sums give a canvas of 1680 and 0.84 units per pixel, so 100 pixels make 84 on
    // paper; the expected 83 pins the single-precision result that falls just short and is
    // truncated.
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(100), 83);
}

TEST(SafeAreaSystemTest, WithoutInsetsTheReferenceStaysAndPixelsComeBackUnchanged) {
    // The desktop reports the whole window as safe unless asked otherwise.
    uitest::UiTestWorld ui({540, 960});
    ui.systems->Emplace<SafeAreaSystem>(ui.contexts());
    ui.Start();
    ui.Tick();
    const auto& factor = ui.contexts().app().safeAreaFactor();
    EXPECT_EQ(factor.BorderScreenSize, glm::vec2(0.0f));
    EXPECT_EQ(factor.RequiredCanvasSize, ui.configs.GameConfig->ReferenceResolution());
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(150), 150);
}

TEST(SafeAreaSystemTest, AFractionalTopEdgeTruncatesTowardZero) {
    SafeAreaFixture f({1080, 2340}, engine::Rect(0, 0, 1080, 2239.7f), {1080, 1920});
    // The exact inset is 100.3 pixels, but the edge is cut to 2239 before the subtraction, which
    // gives 101 and not 100.
    EXPECT_EQ(f.Area().Top, 2340 - 2239);
}

TEST(SafeAreaSystemTest, CanvasAdapterTakesTheRequiredSizeAndSizesItsSpacers) {
    // The area starts 100 pixels up and is 1700 high, so it ends at 1800 and leaves 200 pixels
    // above and 100 below.
    SafeAreaFixture f({1000, 2000}, engine::Rect(0, 100, 1000, 1700), {900, 1600});
    engine::GameObject& object = f.ui.world.CreateObject("SafeCanvas");
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    auto& top = f.ui.world.CreateObject("Top", &object).AddComponent<engine::LayoutElement>();
    auto& bottom = f.ui.world.CreateObject("Bottom", &object).AddComponent<engine::LayoutElement>();
    auto& adapter = object.AddComponent<SafeAreaCanvas>(f.ui.contexts());
    adapter.Top = &top;
    adapter.Bottom = &bottom;
    f.ui.Tick();
    EXPECT_EQ(scaler.referenceResolution(), f.Factor().RequiredCanvasSize);
    EXPECT_FLOAT_EQ(top.preferredHeight(), static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(200)));
    EXPECT_FLOAT_EQ(bottom.preferredHeight(), static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(100)));
}

TEST(SafeAreaSystemTest, CameraKeepsItsSizeOnAReferenceScreenAndGrowsOnATallerOne) {
    struct Case {
        glm::ivec2 screen;
        float growth;
    };
    // The whole screen is safe in both cases, so the growth comes from its shape alone: 2340 /
    // 1920 = 1.21875 takes the size from 10 to 12.1875.
    for (const Case& c : {Case{{1080, 1920}, 1.0f}, Case{{1080, 2340}, 2340.0f / 1920.0f}}) {
        SCOPED_TRACE(c.screen.y);
        SafeAreaFixture f(c.screen, engine::Rect(0, 0, c.screen.x, c.screen.y), {1080, 1920});
        engine::GameObject& object = f.ui.world.CreateObject("Camera");
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize(10.0f);
        object.AddComponent<SafeAreaCamera>(f.ui.contexts());
        f.ui.Tick();
        EXPECT_FLOAT_EQ(camera.orthographicSize(), 10.0f * c.growth);
        EXPECT_FLOAT_EQ(object.transform().position().y, 0.0f);
    }
}

}  // namespace
