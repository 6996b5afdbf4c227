/*
 * Builds the object trees of the main menu and the settings screen, and registers them together
 * with the skin screen as templates of the world. Registration only stores callbacks; a tree comes
 * into being later, when the world runs a template on a root object. Each builder turns the root
 * into a screen, adds the view component, then creates the widgets and stores their addresses in
 * the view's fields, which is how the view reaches its buttons and switches. Positions and sizes
 * come from the layout structs, and the small helpers unpack a LayoutBox into the arguments
 * ScreenWidgets takes.
 */
#include "screens/menu/MenuTemplates.hpp"

#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/skins/SkinButton.hpp"
#include "screens/common/SafeAreaInset.hpp"
#include "screens/common/ScreenWidgets.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/menu/SettingsScreenView.hpp"
#include "screens/menu/SkinSelectorTemplate.hpp"
#include "ui/attention/HighlightScaleBounce.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiLabelRow.hpp"
#include "ui/transitions/UiScreen.hpp"

namespace {

// The box's height is dropped here: a box of 160 by 120 still gives a button 160 across.
UiImageButton& IconButton(Contexts& contexts, engine::GameObject& root, const std::string& name,
                          const LayoutBox& box, const std::string& glyph) {
    return ScreenWidgets::IconButton(contexts, root, name, box.Anchor, box.Position, box.Size.x, glyph);
}

UiButton& TextButton(Contexts& contexts, engine::GameObject& root, const std::string& name,
                     const LayoutBox& box, UiButtonStyle style, const std::string& key) {
    return ScreenWidgets::TextButton(contexts, root, name, box.Anchor, box.Position, box.Size, style, key);
}

// The skin button: a ring around the default marble, pulsing while a skin is new or affordable.
void SkinButtonOn(Contexts& contexts, engine::GameObject& root, const LayoutBox& box,
                  const SkinScreenLayout& skins) {
    // The glyph is left empty because the marble picture added below takes its place.
    UiImageButton& button = IconButton(contexts, root, "SkinButton", box, "");
    engine::GameObject& marble = button.gameObject().CreateChild("Marble");
    // The marble takes 0.62 of the button's width, so in a box 160 wide it is 99.2 across and the
    // ring stays visible around it.
    ScreenWidgets::Place(marble, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(box.Size.x * 0.62f));
    auto& image = marble.AddComponent<engine::Image>();
    image.sprite(UiAssets::Sprite(skins.MenuButtonIcon));
    // The marble lies over the button and must not catch the press that is meant for it.
    image.raycastTarget(false);
    auto& skinButton = button.gameObject().AddComponent<SkinButton>(contexts);
    // The component works on its own object's button and bounce, both handed over by address, so
    // the three have to stay on the one object.
    skinButton._button = &button;
    skinButton._animations.push_back(&button.gameObject().AddComponent<HighlightScaleBounce>(contexts));
}

void BuildMainMenu(Contexts& contexts, engine::GameObject& root, const MenuLayout& layout,
                   const SkinScreenLayout& skins) {
    ScreenWidgets::ScreenRoot(contexts, root);
    auto& menu = root.AddComponent<MainMenuView>();
    // The key is empty and localization is switched off below, so the literal text stays in every
    // language.
    UiLabel& title = ScreenWidgets::Label(contexts, root, "Title", layout.Title.Anchor, layout.Title.Position,
                                          layout.Title.Size, UiLabelStyle::Title, {}, "Rollway");
    title.IsLocalizable = false;
    // Auto sizing is turned off so that the authored font size is the one shown.
    title.Label->enableAutoSizing(false);
    title.Label->fontSize(layout.TitleFontSize);
    const LayoutBox& play = layout.PlayButton;
    // Authored as well as localized: the word stays under the disc whenever the texts are not there.
    menu.PlayButton = &ScreenWidgets::DiscButton(contexts, root, "PlayButton", play.Anchor, play.Position,
                                                 play.Size.x, UiImageButtonStyle::PlayButton, "\u25B6");
    UiLabel& playLabel =
        ScreenWidgets::Label(contexts, root, "PlayLabel", layout.PlayLabel.Anchor, layout.PlayLabel.Position,
                             layout.PlayLabel.Size, UiLabelStyle::Title, "MainMenu.StartButton", "Play");
    playLabel.Label->enableAutoSizing(false);
    playLabel.Label->fontSize(layout.PlayLabelFontSize);
    menu.SettingsButton = &IconButton(contexts, root, "SettingsButton", layout.SettingsButton, "\u2699");
    // Settings, skins and rating share the bottom row, the skins in the middle.
    SkinButtonOn(contexts, root, layout.SkinButton, skins);
    menu.RateButton = &IconButton(contexts, root, "RateButton", layout.RateButton, "\u2605");
    menu.GdprReminderButton = &TextButton(contexts, root, "GdprReminderButton", layout.GdprReminderButton,
                                          UiButtonStyle::Subtle, "Gdpr.Reminder.Button");
}

// A settings row: the whole row is the button; its switch only shows the state.
UiButton& Row(Contexts& contexts, engine::GameObject& root, const std::string& name, const LayoutBox& box,
              float inset, const std::string& key, UiSwitch*& toggle) {
    // The switch goes back through `toggle`, a reference to the view's own pointer, so one call
    // fills both the button and the switch field of a row.
    UiButton& row = TextButton(contexts, root, name, box, UiButtonStyle::Light, key);
    row.Label->Label->alignment(engine::TextAnchor::MiddleLeft);
    const float switchWidth = ScreenWidgets::Layout().SwitchSize.x;
    // The name ends where the switch begins, with the same gap as at the row's start.
    auto& text = engine::RectTransform::Ensure(row.Label->gameObject());
    // The offsets count from the label's anchors. With an inset of 56 and a switch of width w, the
    // text ends at -112 - w and the switch begins at -56 - w, which leaves a gap of 56 between
    // them.
    text.offsetMin({inset, 0.0f});
    text.offsetMax({-2.0f * inset - switchWidth, 0.0f});
    // The anchor is the middle of the row's right edge. Half the switch's width is added to the
    // inset because the position is that of its centre, so its right side stays one inset away
    // from the edge.
    toggle = &ScreenWidgets::Switch(contexts, row.gameObject(), name + "Switch", {1.0f, 0.5f},
                                    {-inset - switchWidth / 2.0f, 0.0f});
    return row;
}

void BuildSettings(Contexts& contexts, engine::GameObject& root, const MenuLayout& layout) {
    UiScreen& screen = ScreenWidgets::ScreenRoot(contexts, root);
    auto& settings = root.AddComponent<SettingsScreenView>();
    // The background covers the whole screen; what is read and pressed stays clear of the notch.
    engine::GameObject& content = root.CreateChild("SafeArea");
    engine::RectTransform::Stretch(content);
    content.AddComponent<SafeAreaInset>(contexts);
    // The button is a child of the safe area, yet it is the UiScreen on the root that has to know
    // it.
    screen.BackButton = &IconButton(contexts, content, "BackButton", layout.BackButton, "\u2190");
    ScreenWidgets::Label(contexts, content, "Title", layout.SettingsTitle.Anchor,
                         layout.SettingsTitle.Position, layout.SettingsTitle.Size, UiLabelStyle::Title,
                         "Settings.Title");
    const float inset = layout.RowInset;
    settings.SoundButton = &Row(contexts, content, "SoundButton", layout.SoundRow, inset,
                                "Settings.SoundButton", settings.SoundSwitch);
    settings.VibrationButton = &Row(contexts, content, "VibrationButton", layout.VibrationRow, inset,
                                    "Settings.VibrationButton", settings.VibrationSwitch);
    settings.DarkThemeButton = &Row(contexts, content, "DarkThemeButton", layout.DarkThemeRow, inset,
                                    "Settings.DarkThemeButton", settings.DarkThemeSwitch);
    settings.RateButton = &TextButton(contexts, content, "RateButton", layout.SettingsRateButton,
                                      UiButtonStyle::Button, "Settings.RateButton");
    settings.GdprButton = &TextButton(contexts, content, "GdprButton", layout.SettingsGdprButton,
                                      UiButtonStyle::Subtle, "Settings.GdprOptOutButton");
    // One list of choices: every name in the size the longest one allows.
    auto& names = content.AddComponent<UiLabelRow>();
    // Each pointer in this list has to be set above, since the loop dereferences it; a button
    // taken off the screen must leave the list as well.
    for (UiButton* button : {settings.SoundButton, settings.VibrationButton, settings.DarkThemeButton,
                             settings.RateButton, settings.GdprButton}) {
        names.Add(*button->Label);
    }
}

}  // namespace

void MenuTemplates::Register(engine::World& world, Contexts& contexts, const MenuLayout& layout,
                             const SkinScreenLayout& skins) {
    // SkinSelectorTemplate::Register makes this call again, so it has to bear being repeated.
    ScreenWidgets::RegisterShapes();
    // The layouts are captured by value because the parameters may be the default temporaries,
    // which end with this call, while the template runs later. The contexts are captured by
    // reference and have to stay alive.
    world.templates().Register("MainMenu", [&contexts, layout, skins](engine::GameObject& root) {
        BuildMainMenu(contexts, root, layout, skins);
    });
    SkinSelectorTemplate::Register(world, contexts, skins);
    world.templates().Register("SettingsScreen", [&contexts, layout](engine::GameObject& root) {
        BuildSettings(contexts, root, layout);
    });
}
