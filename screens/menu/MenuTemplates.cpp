#include "screens/menu/MenuTemplates.hpp"

#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/skins/SkinButton.hpp"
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
#include "ui/transitions/UiScreen.hpp"

// Layout in canvas units of the 1080 x 1920 portrait reference. Anchors are points of the screen:
// (0.5, 1) is the top centre, (0.5, 0) the bottom centre.
namespace {

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};

// The skin button: a ring around the default marble, pulsing while a skin is new or affordable.
void SkinButtonOn(engine::GameObject& root, const SkinScreenLayout& layout) {
    UiImageButton& button =
        ScreenWidgets::IconButton(root, "SkinButton", kBottom, {0.0f, 240.0f}, layout.MenuButtonSize, "");
    engine::GameObject& marble = button.gameObject().CreateChild("Marble");
    ScreenWidgets::Place(marble, kCentre, {0.0f, 0.0f}, glm::vec2(layout.MenuButtonSize * 0.62f));
    auto& image = marble.AddComponent<engine::Image>();
    image.sprite(UiAssets::Sprite(layout.MenuButtonIcon));
    image.raycastTarget(false);
    auto& skins = button.gameObject().AddComponent<SkinButton>();
    skins._button = &button;
    skins._animations.push_back(&button.gameObject().AddComponent<HighlightScaleBounce>());
}

void BuildMainMenu(engine::GameObject& root, const SkinScreenLayout& skins) {
    ScreenWidgets::ScreenRoot(root);
    auto& menu = root.AddComponent<MainMenuView>();
    // The name sits where the splash had it, so the splash gives way without a jump.
    UiLabel& title = ScreenWidgets::Label(root, "Title", kCentre, {0.0f, 480.0f}, {1000.0f, 240.0f},
                                          UiLabelStyle::Title, {}, "Rollway");
    title.IsLocalizable = false;
    title.Label->enableAutoSizing(false);
    title.Label->fontSize(150.0f);
    // One big target in the thumb's reach, a little below the middle.
    menu.PlayButton = &ScreenWidgets::DiscButton(root, "PlayButton", kCentre, {0.0f, -60.0f}, 380.0f,
                                                 UiImageButtonStyle::PlayButton, "\u25B6");
    ScreenWidgets::Label(root, "PlayLabel", kCentre, {0.0f, -340.0f}, {600.0f, 110.0f}, UiLabelStyle::Title,
                         "MainMenu.StartButton");
    // Settings, skins and rating share the bottom row, the skins in the middle.
    menu.SettingsButton =
        &ScreenWidgets::IconButton(root, "SettingsButton", kBottom, {-260.0f, 240.0f}, 160.0f, "\u2699");
    SkinButtonOn(root, skins);
    menu.RateButton =
        &ScreenWidgets::IconButton(root, "RateButton", kBottom, {260.0f, 240.0f}, 160.0f, "\u2605");
    menu.GdprReminderButton =
        &ScreenWidgets::TextButton(root, "GdprReminderButton", kTop, {0.0f, -140.0f}, {560.0f, 120.0f},
                                   UiButtonStyle::Subtle, "Gdpr.Reminder.Button");
}

// A settings row: the whole row is the button; its switch only shows the state.
UiButton& Row(engine::GameObject& root, const std::string& name, float y, const std::string& key,
              UiSwitch*& toggle) {
    UiButton& row =
        ScreenWidgets::TextButton(root, name, kTop, {0.0f, y}, {880.0f, 160.0f}, UiButtonStyle::Light, key);
    row.Label->Label->alignment(engine::TextAnchor::MiddleLeft);
    engine::RectTransform::Ensure(row.Label->gameObject()).offsetMin({56.0f, 0.0f});
    toggle = &ScreenWidgets::Switch(row.gameObject(), name + "Switch", {1.0f, 0.5f}, {-56.0f - 75.0f, 0.0f});
    return row;
}

void BuildSettings(engine::GameObject& root) {
    UiScreen& screen = ScreenWidgets::ScreenRoot(root);
    auto& settings = root.AddComponent<SettingsScreenView>();
    screen.BackButton =
        &ScreenWidgets::IconButton(root, "BackButton", kTopLeft, {120.0f, -150.0f}, 140.0f, "\u2190");
    ScreenWidgets::Label(root, "Title", kTop, {0.0f, -150.0f}, {640.0f, 140.0f}, UiLabelStyle::Title,
                         "Settings.Title");
    settings.SoundButton = &Row(root, "SoundButton", -420.0f, "Settings.SoundButton", settings.SoundSwitch);
    settings.VibrationButton =
        &Row(root, "VibrationButton", -610.0f, "Settings.VibrationButton", settings.VibrationSwitch);
    settings.DarkThemeButton =
        &Row(root, "DarkThemeButton", -800.0f, "Settings.DarkThemeButton", settings.DarkThemeSwitch);
    settings.RateButton =
        &ScreenWidgets::TextButton(root, "RateButton", kTop, {0.0f, -1040.0f}, {880.0f, 160.0f},
                                   UiButtonStyle::Button, "Settings.RateButton");
    settings.GdprButton =
        &ScreenWidgets::TextButton(root, "GdprButton", kTop, {0.0f, -1230.0f}, {880.0f, 160.0f},
                                   UiButtonStyle::Subtle, "Settings.GdprOptOutButton");
}

}  // namespace

void MenuTemplates::Register(engine::World& world, const SkinScreenLayout& skins) {
    ScreenWidgets::RegisterShapes();
    world.templates().Register("MainMenu", [skins](engine::GameObject& root) { BuildMainMenu(root, skins); });
    SkinSelectorTemplate::Register(world, skins);
    world.templates().Register("SettingsScreen", BuildSettings);
}
