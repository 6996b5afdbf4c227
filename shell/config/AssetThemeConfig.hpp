/*
 * Holds one theme in memory and hands out its values through the IThemeConfig interface. Load
 * writes the private fields once, and the getters afterwards do nothing but return them, so no
 * call order matters among them. Colours, numbers and eases come back by value; strings, lists and
 * style structs come back as references into this object and must not be used after it is
 * destroyed. The limits mentioned at the getters are checked by Load, so an object that is merely
 * default-constructed does not meet them.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/theme/IThemeConfig.hpp"
#include "shell/config/SearchableBehaviour.hpp"
#include "shell/json/ConfigError.hpp"

// A theme read from its JSON file: one field per property, returned unchanged. Nothing edits a theme
// after loading.
class AssetThemeConfig final : public SearchableBehaviour, public IThemeConfig {
public:
    // Every property is required. Throws ConfigError naming the file and the field when one is missing
    // or malformed.
    static std::unique_ptr<AssetThemeConfig> Load(const std::filesystem::path& file);

    // Has at least one entry after Load, so picking an index below size() always has a candidate.
    const std::vector<std::string>& LevelCompleteEmojis() const override { return _levelCompleteEmojis; }
    // Checked in the same way as the level-complete list, but separate from it; the two may share
    // names.
    const std::vector<std::string>& LevelFailedEmojis() const override { return _levelFailedEmojis; }
    // AlphaOnPress and AlphaOnDisable inside it lie between 0 and 1, both included.
    const UiInGameButtonStyleContent& InGameButton() const override { return _inGameButton; }
    engine::Color AsyncLoadingInnerColor() const override { return _asyncLoadingInnerColor; }
    engine::Color AsyncLoadingOuterColor() const override { return _asyncLoadingOuterColor; }
    // Load reads it as non-negative, not as strictly positive, so check for zero before dividing
    // by it.
    float AsyncLoadingFadeInDuration() const override { return _asyncLoadingFadeInDuration; }
    // May be empty, unlike the sprite names below; test for that before looking up an asset.
    const std::string& Music() const override { return _music; }
    engine::Color SplashScreenLogoColor() const override { return _splashScreenLogoColor; }
    const UiBackgroundStyleContent& Background() const override { return _background; }
    const UiBackgroundStyleContent& GdprBackground() const override { return _gdprBackground; }
    const UiBackgroundStyleContent& PopupBackground() const override { return _popupBackground; }
    const UiBackgroundStyleContent& AsyncLoadingBackground() const override {
        return _asyncLoadingBackground;
    }
    // LabelStyle inside it is an enum member, not a label. This class does not resolve it, so the
    // user of the button has to pick the matching label getter, such as ButtonText() for
    // UiLabelStyle::ButtonText.
    const UiButtonStyleContent& Button() const override { return _button; }
    const UiButtonStyleContent& AccentButton() const override { return _accentButton; }
    const UiButtonStyleContent& DeclineButton() const override { return _declineButton; }
    const UiButtonStyleContent& SubtleButton() const override { return _subtleButton; }
    const UiButtonStyleContent& LightButton() const override { return _lightButton; }
    // Has its own object in the file and does not fall back to Button() or another style.
    const UiButtonStyleContent& AdButton() const override { return _adButton; }
    const UiButtonStyleContent& PurchaseButton() const override { return _purchaseButton; }
    const UiThemeableImageStyleContent& UiThemeableImage() const override { return _uiThemeableImage; }
    // Carries colours, sound and pitch but no sprite from the theme, because the loader reads none
    // for image buttons.
    const UiImageButtonStyleContent& UiImageButton() const override { return _uiImageButton; }
    const UiImageButtonStyleContent& PlayButton() const override { return _playButton; }
    // For this and the other label styles, Load guarantees a MaxSize above 0.
    const UiLabelStyleContent& Copy() const override { return _copy; }
    const UiLabelStyleContent& Title() const override { return _title; }
    const UiLabelStyleContent& PopupCopy() const override { return _popupCopy; }
    const UiLabelStyleContent& PopupTitle() const override { return _popupTitle; }
    const UiLabelStyleContent& GdprCopy() const override { return _gdprCopy; }
    const UiLabelStyleContent& GdprTitle() const override { return _gdprTitle; }
    const UiLabelStyleContent& ButtonText() const override { return _buttonText; }
    const UiLabelStyleContent& AccentButtonText() const override { return _accentButtonText; }
    const UiLabelStyleContent& DeclineButtonText() const override { return _declineButtonText; }
    const UiLabelStyleContent& SubtleButtonText() const override { return _subtleButtonText; }
    const UiLabelStyleContent& LightButtonText() const override { return _lightButtonText; }
    const UiLabelStyleContent& MoneyText() const override { return _moneyText; }
    // An asset name, not a path: it has no folder or extension, and Load does not test whether
    // such a sprite exists.
    const std::string& PopupSprite() const override { return _popupSprite; }
    engine::Color PopupColor() const override { return _popupColor; }
    // Not limited to a range by Load, so do not assume it is positive.
    float PopupAnimationBlur() const override { return _popupAnimationBlur; }
    float PopupAnimationDuration() const override { return _popupAnimationDuration; }
    // Written by name in the file and matched against kEaseNames while loading, so an unknown name
    // stops the load instead of falling back to Linear.
    engine::Ease PopupAnimationEase() const override { return _popupAnimationEase; }
    float ScreenAnimationDuration() const override { return _screenAnimationDuration; }
    engine::Ease ScreenAnimationEase() const override { return _screenAnimationEase; }
    const std::string& ScrollbarSprite() const override { return _scrollbarSprite; }
    engine::Color ScrollbarColor() const override { return _scrollbarColor; }
    const std::string& SwitchOuterSprite() const override { return _switchOuterSprite; }
    const std::string& SwitchInnerSprite() const override { return _switchInnerSprite; }
    const std::string& SwitchKnobSprite() const override { return _switchKnobSprite; }
    // The switch has eight colours. The inner part has four, for on and off in both the enabled
    // and the disabled state; the outer part and the knob have two each, because they do not
    // depend on on or off.
    engine::Color SwitchOuterColor() const override { return _switchOuterColor; }
    engine::Color SwitchInnerOnColor() const override { return _switchInnerOnColor; }
    engine::Color SwitchInnerOffColor() const override { return _switchInnerOffColor; }
    engine::Color SwitchKnobColor() const override { return _switchKnobColor; }
    engine::Color SwitchOuterDisabledColor() const override { return _switchOuterDisabledColor; }
    engine::Color SwitchInnerDisabledOnColor() const override { return _switchInnerDisabledOnColor; }
    engine::Color SwitchInnerDisabledOffColor() const override { return _switchInnerDisabledOffColor; }
    engine::Color SwitchKnobDisabledColor() const override { return _switchKnobDisabledColor; }
    engine::Color CameraBackgroundColor() const override { return _cameraBackgroundColor; }
    // Never empty after Load. Uniqueness among themes is not checked here, since Load sees one
    // file at a time.
    const std::string& Id() const override { return _id; }

private:
    // The fields own their data, so the parsed JSON can be dropped when Load returns. Load assigns
    // them by name, which means their order here has no effect on reading.
    std::vector<std::string> _levelCompleteEmojis;
    std::vector<std::string> _levelFailedEmojis;
    UiInGameButtonStyleContent _inGameButton;
    engine::Color _asyncLoadingInnerColor;
    engine::Color _asyncLoadingOuterColor;
    // Floats and eases get initialisers because, without them, a plainly declared object would
    // hold indeterminate values.
    float _asyncLoadingFadeInDuration = 0.0f;
    std::string _music;
    engine::Color _splashScreenLogoColor;
    UiBackgroundStyleContent _background;
    UiBackgroundStyleContent _gdprBackground;
    UiBackgroundStyleContent _popupBackground;
    UiBackgroundStyleContent _asyncLoadingBackground;
    UiButtonStyleContent _button;
    UiButtonStyleContent _accentButton;
    UiButtonStyleContent _declineButton;
    UiButtonStyleContent _subtleButton;
    UiButtonStyleContent _lightButton;
    UiButtonStyleContent _adButton;
    UiButtonStyleContent _purchaseButton;
    UiThemeableImageStyleContent _uiThemeableImage;
    UiImageButtonStyleContent _uiImageButton;
    UiImageButtonStyleContent _playButton;
    UiLabelStyleContent _copy;
    UiLabelStyleContent _title;
    UiLabelStyleContent _popupCopy;
    UiLabelStyleContent _popupTitle;
    UiLabelStyleContent _gdprCopy;
    UiLabelStyleContent _gdprTitle;
    UiLabelStyleContent _buttonText;
    UiLabelStyleContent _accentButtonText;
    UiLabelStyleContent _declineButtonText;
    UiLabelStyleContent _subtleButtonText;
    UiLabelStyleContent _lightButtonText;
    UiLabelStyleContent _moneyText;
    std::string _popupSprite;
    engine::Color _popupColor;
    float _popupAnimationBlur = 0.0f;
    float _popupAnimationDuration = 0.0f;
    // Linear is just a defined starting value; Load replaces it or throws.
    engine::Ease _popupAnimationEase = engine::Ease::Linear;
    float _screenAnimationDuration = 0.0f;
    engine::Ease _screenAnimationEase = engine::Ease::Linear;
    std::string _scrollbarSprite;
    engine::Color _scrollbarColor;
    std::string _switchOuterSprite;
    std::string _switchInnerSprite;
    std::string _switchKnobSprite;
    engine::Color _switchOuterColor;
    engine::Color _switchInnerOnColor;
    engine::Color _switchInnerOffColor;
    engine::Color _switchKnobColor;
    engine::Color _switchOuterDisabledColor;
    engine::Color _switchInnerDisabledOnColor;
    engine::Color _switchInnerDisabledOffColor;
    engine::Color _switchKnobDisabledColor;
    engine::Color _cameraBackgroundColor;
    std::string _id;
};
