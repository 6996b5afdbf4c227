#include "screens/hud/BarBand.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/canvas/CanvasScaler.hpp"
#include "model/gamestate/GameStateEventSystems.hpp"
#include "screens/hud/HudTemplates.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"

namespace {

// Both real bars on a canvas that scales from the 1080 x 1920 reference as the game's does, opened as
// the game scene opens them: the top bar hides itself until a round starts.
class BarBandTest : public ::testing::Test {
protected:
    void Open(const HudLayout& layout = {}) {
        HudTemplates::Register(ui.world, ui.contexts(), layout);
        scaler = &ui.canvas->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->referenceResolution({1080.0f, 1920.0f});
        scaler->matchWidthOrHeight(0.5f);
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<GameStateEventSystems>(ui.contexts());
        ui.Start();
        ViewGameContextExtension::CreateCanvasView(ui.contexts().game(), "GameUi", ui.canvasView, true);
        ViewGameContextExtension::CreateCanvasView(ui.contexts().game(), "BottomUi", ui.canvasView, true);
        ui.Tick();
    }
    int Top() const { return ui.contexts().app().barBands().Top; }
    int Bottom() const { return ui.contexts().app().barBands().Bottom; }

    uitest::UiTestWorld ui;
    engine::CanvasScaler* scaler = nullptr;
};

struct LayoutCase {
    std::string name;
    HudLayout layout;
    // Canvas units from the screen's top edge to the lowest edge of the top bar, and from the bottom
    // edge to the highest edge of the bottom bar.
    int top;
    int bottom;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class BarBandLayoutTest : public BarBandTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BarBandLayoutTest, BandsReachTheFarthestEdgeOfTheLaidOutElements) {
    Open(GetParam().layout);

    ASSERT_TRUE(ui.contexts().app().hasBarBands());
    // Half a unit per pixel on a 540 x 960 screen.
    EXPECT_EQ(Top(), GetParam().top / 2);
    EXPECT_EQ(Bottom(), GetParam().bottom / 2);
}

HudLayout WithLabelAt(float y) {
    HudLayout layout;
    layout.LevelLabel.Position.y = y;
    return layout;
}

HudLayout WithButtonsAt(float y) {
    HudLayout layout;
    for (LayoutBox* box : {&layout.HintButton, &layout.UndoButton, &layout.SkipButton}) {
        box->Position.y = y;
    }
    return layout;
}

HudLayout WithSkipAt(float y) {
    HudLayout layout;
    layout.SkipButton.Position.y = y;
    return layout;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BarBandLayoutTest,
    ::testing::Values(
        // The coin counter, under the buttons' row, ends the top bar; the buttons' tops end the bottom one.
        LayoutCase{"Shipped", {}, 350, 320},
        LayoutCase{"LabelBelowTheCounter", WithLabelAt(-500.0f), 560, 320},
        LayoutCase{"ButtonsHigher", WithButtonsAt(400.0f), 350, 520},
        // One element out of line is enough.
        LayoutCase{"OneButtonHigher", WithSkipAt(300.0f), 350, 420}),
    [](const auto& info) { return info.param.name; });

TEST_F(BarBandTest, HiddenBarsKeepTheirBandsAndFollowTheWindowAndTheSafeArea) {
    Open();
    // Below the level the skip bar appears at: faded out, its buttons switched off.
    ui.contexts().game().ReplaceCurrentLevel(0);
    ui.Run(1.0);
    ASSERT_EQ(Bottom(), 160);
    ASSERT_EQ(Top(), 175);

    // Wider than 9:16: the canvas grows in units as well as in scale.
    ui.world.screen().SetResolution(720, 960);
    const float scale = scaler->ScaleFor({720.0f, 960.0f});
    ui.Tick();
    EXPECT_EQ(Bottom(), static_cast<int>(std::ceil(320.0f * scale)))
        << "the faded bar's inactive buttons follow the new screen";
    EXPECT_EQ(Top(), 175) << "a hidden top bar measures again when it shows";

    ui.contexts().gameState().isRoundStarted(true);
    ui.Tick();
    EXPECT_EQ(Top(), static_cast<int>(std::ceil(350.0f * scale)));

    ui.contexts().app().ReplaceSafeArea(60, 30, 0, 0);
    ui.Tick();
    EXPECT_EQ(Top(), static_cast<int>(std::ceil(60.0f + 350.0f * scale)))
        << "the bars sit inside the safe area";
    EXPECT_EQ(Bottom(), static_cast<int>(std::ceil(30.0f + 320.0f * scale)));
}

}  // namespace
