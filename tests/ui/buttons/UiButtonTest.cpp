/*
 * Drives the two button widgets with simulated pointer input and checks rendered pixels, sound
 * requests and click callbacks. Expected values are read from the active theme's style record
 * instead of being written out, so the cases follow a restyled theme. Input is queued one frame at
 * a time and takes effect when the world ticks, whereas enabling or disabling an element shows at
 * once. A button reacts to the pointer only when it has a listener, which is why most cases call
 * Listen first.
 */
#include "ui/buttons/UiButton.hpp"

#include <gtest/gtest.h>

#include "model/theme/IThemeConfig.hpp"
#include "tests/ui/WidgetFixtures.hpp"
#include "ui/buttons/UiInGameButton.hpp"

namespace {

using uitest::Near;

class UiButtonTest : public ::testing::Test {
protected:
    UiButtonTest() {
        ui.ui.Start();
        {
            // Authored fields are in place before the widget wakes, as in a template.
            engine::World::BuildScope scope(ui.ui.world);
            engine::GameObject& object = ui.Widget("Button", {120, 120}, {160, 80});
            button = &object.AddComponent<UiButton>();
            button->Image = object.GetComponent<UiImage>();
            element = object.GetComponent<UiElement>();
        }
        ui.ui.Tick();
    }
    // Looks the record up by themeId on each call, so a test that switches theme has to change
    // themeId along with UseTheme or it compares against the wrong colours.
    const UiButtonStyleContent& Record() { return ui.ui.Theme(themeId)->Button(); }
    void Listen() {
        button->AddClickListener(this, [this](UiButton&) { ++clicks; });
    }

    uitest::RenderedUiWorld ui;
    UiButton* button = nullptr;
    UiElement* element = nullptr;
    std::string themeId = "Default";
    int clicks = 0;
};

TEST_F(UiButtonTest, UpDownAndDisabledLooksInBothThemes) {
    Listen();
    for (const char* theme : {"Default", "Dark"}) {
        SCOPED_TRACE(theme);
        themeId = theme;
        ui.ui.UseTheme(theme);
        // The switch is followed by a tick before the first pixel is read, so the button has taken
        // the new theme's colours.
        ui.ui.Tick();
        EXPECT_TRUE(Near(ui.PixelAt(120, 120), engine::Color32::From(Record().UpColor))) << "up";

        ui.ui.input->Press({120, 120}).NextFrame();
        ui.ui.Tick();
        EXPECT_TRUE(Near(ui.PixelAt(120, 120), engine::Color32::From(Record().DownColor))) << "down";
        ui.ui.input->Release({120, 120}).NextFrame();
        ui.ui.Tick();
        EXPECT_TRUE(Near(ui.PixelAt(120, 120), engine::Color32::From(Record().UpColor))) << "up again";

        element->IsEnabled(false);
        // No tick in between: the disabled look is applied within the IsEnabled call itself.
        EXPECT_TRUE(Near(ui.PixelAt(120, 120), engine::Color32::From(Record().DisabledColor))) << "disabled";
        // Enabled again so that the next theme in the loop starts from the up look and takes its
        // press.
        element->IsEnabled(true);
    }
    // One press and release for each of the two themes.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtonTest, PressPlaysTheSoundAndAClickWithAPitchPlaysItAgain) {
    Listen();
    ui.ui.input->Press({120, 120}).NextFrame();
    ui.ui.Tick();
    EXPECT_EQ(ui.SoundRequests(Record().Sound), 1);
    ui.ui.input->Release({120, 120}).NextFrame();
    ui.ui.Tick();
    // A pitch of zero would make the second sound and the count of pitched ones below meaningless,
    // so the case stops here if the style has none.
    ASSERT_NE(Record().Pitch, 0.0f) << "the shipped button style gives a click pitch";
    EXPECT_EQ(ui.SoundRequests(Record().Sound), 2);
    int pitched = 0;
    for (AudioEntity* sound : ui.ui.contexts().audio().GetEntities()) {
        pitched += sound->hasPitch() && sound->pitch().Value == Record().Pitch ? 1 : 0;
    }
    // Of the two requests just one carries the click pitch, so the press sound is played without
    // it.
    EXPECT_EQ(pitched, 1);
}

TEST_F(UiButtonTest, WithoutListenersOrInsideADisabledPanelItIgnoresThePointer) {
    ui.ui.input->Press({120, 120}).NextFrame().Release({120, 120}).NextFrame();
    // Two frames of 1/60 s, one for the queued press and one for the release.
    ui.ui.Run(2.0 / 60.0);
    EXPECT_EQ(ui.SoundRequests(Record().Sound), 0);
    EXPECT_TRUE(Near(ui.PixelAt(120, 120), engine::Color32::From(Record().UpColor)));

    // A panel element two levels up: the button hears nothing, shows the disabled look at its next
    // refresh and ignores the pointer.
    engine::GameObject& panel = ui.Widget("Panel", {120, 120}, {240, 240});
    engine::GameObject& middle = ui.ui.world.CreateObject("Middle", &panel);
    engine::RectTransform::Ensure(middle);
    middle.AddComponent<UiElement>(ui.ui.contexts());
    // The middle element now stands between panel and button. An element notifies only its direct
    // child elements, so disabling the panel reaches the middle one and stops there.
    button->gameObject().SetParent(&middle, false);
    panel.GetComponent<engine::Image>()->enabled(false);
    Listen();
    panel.GetComponent<UiElement>()->IsEnabled(false);
    EXPECT_EQ(button->Image->Color(), Record().UpColor) << "not told yet";
    button->UpdateState();
    EXPECT_EQ(button->Image->Color(), Record().DisabledColor)
        << "its refresh walks up through the middle element to the disabled panel";
    ui.ui.input->Press({120, 120}).NextFrame().Release({120, 120}).NextFrame();
    ui.ui.Run(2.0 / 60.0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, ANonThemeableButtonKeepsItsColoursButStillSoundsAndCalls) {
    element->IsThemeable = false;
    button->Image->Color(engine::Color(0.0f, 1.0f, 0.0f));
    Listen();
    ui.ui.input->Press({120, 120}).NextFrame().Release({120, 120}).NextFrame();
    ui.ui.Run(2.0 / 60.0);
    // Compared exactly, not with Near: the colour set by the test must come through untouched.
    EXPECT_EQ(ui.PixelAt(120, 120), engine::Color32(0, 255, 0));
    // One sound for the press and one for the pitched click, the same as for a themed button.
    EXPECT_EQ(ui.SoundRequests(Record().Sound), 2);
    EXPECT_EQ(clicks, 1);
}

TEST(UiInGameButtonTest, GroupAlphaIsOneUpThePressAlphaDownAndTheDisableAlphaDisabled) {
    uitest::RenderedUiWorld ui;
    ui.ui.Start();
    UiInGameButton* button = nullptr;
    engine::CanvasGroup* group = nullptr;
    UiElement* element = nullptr;
    {
        engine::World::BuildScope scope(ui.ui.world);
        engine::GameObject& object = ui.Widget("InGame", {120, 120}, {160, 80});
        group = &object.AddComponent<engine::CanvasGroup>();
        button = &object.AddComponent<UiInGameButton>();
        button->Frame = object.GetComponent<UiImage>();
        button->FadeGroup = group;
        // Deliberately a number with no enumerator, to show that the frame still gets its border
        // colour.
        button->Style = static_cast<UiInGameButtonStyle>(3);
        // An empty listener is enough to make the button take the press.
        button->AddClickListener(&ui, [](UiInGameButton&) {});
        element = object.GetComponent<UiElement>();
    }
    ui.ui.Tick();
    const UiInGameButtonStyleContent& r = ui.ui.Theme("Default")->InGameButton();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(button->Frame->Color(), r.BorderColor) << "a style value outside the enumeration still themes";
    ui.ui.input->Press({120, 120}).NextFrame();
    ui.ui.Tick();
    EXPECT_FLOAT_EQ(group->alpha(), r.AlphaOnPress);
    // The pointer is still held down at this point, so the disable alpha has to win over the press
    // alpha, and without waiting for a tick.
    element->IsEnabled(false);
    EXPECT_FLOAT_EQ(group->alpha(), r.AlphaOnDisable);
    EXPECT_EQ(ui.SoundRequests(r.Sound), 1) << "the press sound only, no click sound";
}

}  // namespace
