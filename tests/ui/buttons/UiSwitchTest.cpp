/*
 * Checks a two-state switch: its state, the notifications to its listener, the knob's place, and
 * the sound and haptic requests. The fixture builds an outer image with a knob inside it and sets
 * the switch to off without animation, so each test starts with one notification already recorded.
 * Pointer cases queue press, move and release frames and then run the world for as many frames. A
 * click slides the knob over time, while a set from code without animation places it at once.
 */
#include "ui/buttons/UiSwitch.hpp"

#include <gtest/gtest.h>

#include "model/theme/IThemeConfig.hpp"
#include "tests/ui/WidgetFixtures.hpp"

namespace {

using uitest::Near;

class UiSwitchTest : public ::testing::Test {
protected:
    UiSwitchTest() {
        ui.ui.Start();
        // Stays open to the end of the constructor, so images, positions, listener and first value
        // are all set while the widget is still being built.
        engine::World::BuildScope scope(ui.ui.world);
        engine::GameObject& object = ui.Widget("Switch", {120, 120}, {120, 60});
        toggle = &object.AddComponent<UiSwitch>(ui.ui.contexts());
        toggle->Outer = object.GetComponent<UiImage>();
        engine::GameObject& knob = ui.Widget("Knob", {0, 0}, {40, 40}, &object);
        toggle->Knob = knob.GetComponent<UiImage>();
        knobRect = knob.GetComponent<engine::RectTransform>();
        // Measured from the lower left corner of the outer image. That image is 120 by 60 around
        // (120, 120), so its corner is at (60, 90) and the on place comes out at pixel (150, 120).
        toggle->ToggleOnPosition = {90, 30};
        toggle->ToggleOffPosition = {30, 30};
        toggle->AddToggleListener(this, [this](UiSwitch& s) { heard.push_back(s.IsToggled()); });
        // Comes after the listener is added, otherwise the first false would not be in heard.
        toggle->SetIsToggled(false, false);
    }
    const IThemeConfig& Theme() { return *ui.ui.Theme("Default"); }

    uitest::RenderedUiWorld ui;
    UiSwitch* toggle = nullptr;
    engine::RectTransform* knobRect = nullptr;
    std::vector<bool> heard;
};

TEST_F(UiSwitchTest, AClickFlipsItWithTheButtonSoundAndOneHapticTick) {
    EXPECT_EQ(heard, std::vector<bool>{false}) << "the initial set is heard too";
    EXPECT_EQ(knobRect->anchoredPosition(), toggle->ToggleOffPosition);
    EXPECT_EQ(ui.SoundRequests(Theme().Button().Sound), 0);
    EXPECT_EQ(ui.HapticTicks(), 0);

    ui.ui.input->Press({140, 120}).NextFrame().Release({140, 120}).NextFrame();
    ui.ui.Run(2.0 / 60.0);
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // One sound for the whole click, where a plain button with a pitch asks for two.
    EXPECT_EQ(ui.SoundRequests(Theme().Button().Sound), 1);
    EXPECT_EQ(ui.HapticTicks(), 1);
    EXPECT_NE(knobRect->anchoredPosition(), toggle->ToggleOnPosition) << "the knob slides";
    // The slide needs ToggleDuration; the extra 0.05 s carries it past its last frame so the end
    // position can be compared exactly.
    ui.ui.Run(toggle->ToggleDuration + 0.05);
    EXPECT_EQ(knobRect->anchoredPosition(), toggle->ToggleOnPosition);
    EXPECT_TRUE(Near(ui.PixelAt(150, 120), engine::Color32::From(Theme().SwitchKnobColor())))
        << "the knob at its on place";
}

TEST_F(UiSwitchTest, PressingAndSlidingOffFlipsItOnce) {
    // The release at (230, 230) is well outside the switch, which ends at x 180 and y 150.
    ui.ui.input->Press({140, 120}).NextFrame().Move({230, 230}).NextFrame().Release({230, 230}).NextFrame();
    ui.ui.Run(3.0 / 60.0);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(UiSwitchTest, DisabledItIgnoresThePointerButCodeStillSetsItInDisabledColours) {
    toggle->GetComponent<UiElement>()->IsEnabled(false);
    ui.ui.input->Press({140, 120}).NextFrame().Release({140, 120}).NextFrame();
    ui.ui.Run(2.0 / 60.0);
    EXPECT_FALSE(toggle->IsToggled());
    // Being disabled blocks the pointer only; the state can still be changed from code, and the
    // knob and colours are right without a tick.
    toggle->SetIsToggled(true, false);
    EXPECT_EQ(knobRect->anchoredPosition(), toggle->ToggleOnPosition);
    EXPECT_EQ(toggle->Outer->Color(), Theme().SwitchOuterDisabledColor());
    EXPECT_EQ(toggle->Knob->Color(), Theme().SwitchKnobDisabledColor());
    EXPECT_EQ(ui.HapticTicks(), 0) << "a set without animation asks for no tick";
}

}  // namespace
