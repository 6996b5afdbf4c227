/*
 * Builds a theme object from one JSON file, adding range and emptiness checks to the plain typed
 * reads. Load parses the file and fills the fields one after another; nested objects go to the
 * small readers above it, which return finished style structs by value. The readers keep no state
 * and report a bad value through the ConfigJson they were given. The caller receives a theme only
 * once the last read, the id, has succeeded.
 */
#include "shell/config/AssetThemeConfig.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "shell/json/ConfigJson.hpp"
#include "shell/json/EaseNames.hpp"

namespace {

template <class E>
using Name = std::pair<std::string_view, E>;

// The texts equal the keys of the twelve label objects that Load reads, but a button stores just
// the enum member. A style without an entry here cannot be chosen in a theme file. The size is
// part of the type: raise it with each new row, since too many rows do not compile and too few
// leave an entry with an empty name.
constexpr std::array<Name<UiLabelStyle>, 12> kLabelStyles{{
    {"Copy", UiLabelStyle::Copy},
    {"Title", UiLabelStyle::Title},
    {"PopupCopy", UiLabelStyle::PopupCopy},
    {"PopupTitle", UiLabelStyle::PopupTitle},
    {"GdprCopy", UiLabelStyle::GdprCopy},
    {"GdprTitle", UiLabelStyle::GdprTitle},
    {"ButtonText", UiLabelStyle::ButtonText},
    {"AccentButtonText", UiLabelStyle::AccentButtonText},
    {"DeclineButtonText", UiLabelStyle::DeclineButtonText},
    {"SubtleButtonText", UiLabelStyle::SubtleButtonText},
    {"LightButtonText", UiLabelStyle::LightButtonText},
    {"MoneyText", UiLabelStyle::MoneyText},
}};

// Both ends are allowed: 0 and 1 pass, 1.01 fails.
float ReadAlpha(const ConfigJson& json, std::string_view field) {
    const float value = json.Float(field);
    if (value < 0.0f || value > 1.0f) {
        json.Fail(field, "must be from 0 to 1");
    }
    return value;
}

// The popups pick one picture at random, so there must be one to pick.
std::vector<std::string> ReadEmojis(const ConfigJson& json, std::string_view field) {
    // AssetNames has already checked the entries themselves, so the list length is what remains to
    // be tested.
    std::vector<std::string> emojis = json.AssetNames(field);
    if (emojis.empty()) {
        json.Fail(field, "must name at least one sprite");
    }
    return emojis;
}

// The key must still be present; a silent button writes an empty string instead of leaving the
// field out.
std::string ReadSound(const ConfigJson& json) {
    return json.AssetName("Sound", /*allowEmpty=*/true);
}

float ReadPitch(const ConfigJson& json) {
    return json.NonNegativeFloat("Pitch", "must not be negative (0 means no pitched click)");
}

// Fills the struct by position, so its members must stay in the order sprite, colour.
UiBackgroundStyleContent ReadBackground(const ConfigJson& json) {
    return {json.AssetName("Sprite"), json.Color("Color")};
}

// Shared by the seven text button objects, which therefore need the same seven fields in the file.
UiButtonStyleContent ReadButton(const ConfigJson& json) {
    UiButtonStyleContent style;
    style.Sprite = json.AssetName("Sprite");
    style.UpColor = json.Color("UpColor");
    style.DownColor = json.Color("DownColor");
    style.DisabledColor = json.Color("DisabledColor");
    // The enum type is spelled out because it cannot be deduced from a std::array passed where a
    // span is expected.
    style.LabelStyle = json.Enum<UiLabelStyle>("LabelStyle", kLabelStyles);
    style.Sound = ReadSound(json);
    style.Pitch = ReadPitch(json);
    return style;
}

// Differs from ReadButton in reading neither a sprite nor a label style.
UiImageButtonStyleContent ReadImageButton(const ConfigJson& json) {
    UiImageButtonStyleContent style;
    style.UpColor = json.Color("UpColor");
    style.DownColor = json.Color("DownColor");
    style.DisabledColor = json.Color("DisabledColor");
    style.Sound = ReadSound(json);
    style.Pitch = ReadPitch(json);
    return style;
}

// Press and disable feedback is given here as two alphas instead of the separate up, down and
// disabled colours of the other buttons, and there is no pitch.
UiInGameButtonStyleContent ReadInGameButton(const ConfigJson& json) {
    UiInGameButtonStyleContent style;
    style.Sound = ReadSound(json);
    style.BorderColor = json.Color("BorderColor");
    style.IconColor = json.Color("IconColor");
    style.LabelColor = json.Color("LabelColor");
    style.AlphaOnPress = ReadAlpha(json, "AlphaOnPress");
    style.AlphaOnDisable = ReadAlpha(json, "AlphaOnDisable");
    return style;
}

UiLabelStyleContent ReadLabel(const ConfigJson& json) {
    UiLabelStyleContent style;
    style.Font = json.AssetName("Font");
    style.Color = json.Color("Color");
    style.MaxSize = json.Float("MaxSize");
    // Zero is refused along with negative sizes; the negated test would also catch a NaN, for
    // which every comparison is false.
    if (!(style.MaxSize > 0.0f)) {
        json.Fail("MaxSize", "must be greater than 0");
    }
    return style;
}

UiThemeableImageStyleContent ReadThemeableImage(const ConfigJson& json) {
    return {json.Color("Color")};
}

// Keys the App Theme entities and is stored as the player's choice.
std::string ReadId(const ConfigJson& json) {
    // Unlike the sprite and sound names, the id is read as a plain string, so its characters are
    // not restricted.
    std::string id = json.String("Id");
    if (id.empty()) {
        json.Fail("Id", "must not be empty");
    }
    return id;
}

}  // namespace

// The order of the reads decides which problem is reported: if both LevelCompleteEmojis and Id are
// wrong, the error names LevelCompleteEmojis.
std::unique_ptr<AssetThemeConfig> AssetThemeConfig::Load(const std::filesystem::path& file) {
    const ConfigJson json = ConfigJson::ParseFile(file);
    // Owned from the start, so a throw from a later read frees the half-filled theme and it never
    // reaches the caller.
    auto theme = std::make_unique<AssetThemeConfig>();
    AssetThemeConfig& t = *theme;

    t._levelCompleteEmojis = ReadEmojis(json, "LevelCompleteEmojis");
    t._levelFailedEmojis = ReadEmojis(json, "LevelFailedEmojis");
    // Object passes on a reader that knows its place in the file, so a bad colour inside is
    // reported as InGameButton.BorderColor, not just BorderColor.
    t._inGameButton = ReadInGameButton(json.Object("InGameButton"));
    t._asyncLoadingInnerColor = json.Color("AsyncLoadingInnerColor");
    t._asyncLoadingOuterColor = json.Color("AsyncLoadingOuterColor");
    t._asyncLoadingFadeInDuration = json.NonNegativeFloat("AsyncLoadingFadeInDuration");
    t._music = json.AssetName("Music", /*allowEmpty=*/true);
    t._splashScreenLogoColor = json.Color("SplashScreenLogoColor");
    t._background = ReadBackground(json.Object("Background"));
    t._gdprBackground = ReadBackground(json.Object("GdprBackground"));
    t._popupBackground = ReadBackground(json.Object("PopupBackground"));
    t._asyncLoadingBackground = ReadBackground(json.Object("AsyncLoadingBackground"));
    t._button = ReadButton(json.Object("Button"));
    t._accentButton = ReadButton(json.Object("AccentButton"));
    t._declineButton = ReadButton(json.Object("DeclineButton"));
    t._subtleButton = ReadButton(json.Object("SubtleButton"));
    t._lightButton = ReadButton(json.Object("LightButton"));
    t._adButton = ReadButton(json.Object("AdButton"));
    t._purchaseButton = ReadButton(json.Object("PurchaseButton"));
    t._uiThemeableImage = ReadThemeableImage(json.Object("UiThemeableImage"));
    t._uiImageButton = ReadImageButton(json.Object("UiImageButton"));
    t._playButton = ReadImageButton(json.Object("PlayButton"));
    t._copy = ReadLabel(json.Object("Copy"));
    t._title = ReadLabel(json.Object("Title"));
    t._popupCopy = ReadLabel(json.Object("PopupCopy"));
    t._popupTitle = ReadLabel(json.Object("PopupTitle"));
    t._gdprCopy = ReadLabel(json.Object("GdprCopy"));
    t._gdprTitle = ReadLabel(json.Object("GdprTitle"));
    t._buttonText = ReadLabel(json.Object("ButtonText"));
    t._accentButtonText = ReadLabel(json.Object("AccentButtonText"));
    t._declineButtonText = ReadLabel(json.Object("DeclineButtonText"));
    t._subtleButtonText = ReadLabel(json.Object("SubtleButtonText"));
    t._lightButtonText = ReadLabel(json.Object("LightButtonText"));
    t._moneyText = ReadLabel(json.Object("MoneyText"));
    t._popupSprite = json.AssetName("PopupSprite");
    t._popupColor = json.Color("PopupColor");
    // Read without a range check, unlike the durations, so a negative blur is accepted.
    t._popupAnimationBlur = json.Float("PopupAnimationBlur");
    t._popupAnimationDuration = json.NonNegativeFloat("PopupAnimationDuration");
    t._popupAnimationEase = json.Enum<engine::Ease>("PopupAnimationEase", kEaseNames);
    t._screenAnimationDuration = json.NonNegativeFloat("ScreenAnimationDuration");
    t._screenAnimationEase = json.Enum<engine::Ease>("ScreenAnimationEase", kEaseNames);
    t._scrollbarSprite = json.AssetName("ScrollbarSprite");
    t._scrollbarColor = json.Color("ScrollbarColor");
    t._switchOuterSprite = json.AssetName("SwitchOuterSprite");
    t._switchInnerSprite = json.AssetName("SwitchInnerSprite");
    t._switchKnobSprite = json.AssetName("SwitchKnobSprite");
    t._switchOuterColor = json.Color("SwitchOuterColor");
    t._switchInnerOnColor = json.Color("SwitchInnerOnColor");
    t._switchInnerOffColor = json.Color("SwitchInnerOffColor");
    t._switchKnobColor = json.Color("SwitchKnobColor");
    t._switchOuterDisabledColor = json.Color("SwitchOuterDisabledColor");
    t._switchInnerDisabledOnColor = json.Color("SwitchInnerDisabledOnColor");
    t._switchInnerDisabledOffColor = json.Color("SwitchInnerDisabledOffColor");
    t._switchKnobDisabledColor = json.Color("SwitchKnobDisabledColor");
    t._cameraBackgroundColor = json.Color("CameraBackgroundColor");
    // A new property needs a read in this function; without one its field silently keeps its
    // default value.
    t._id = ReadId(json);
    return theme;
}
