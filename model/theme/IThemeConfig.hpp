#pragma once

#include <string>
#include <vector>

#include "engine/scene/Color.hpp"
#include "engine/tween/Ease.hpp"
#include "model/theme/UiBackgroundStyleContent.hpp"
#include "model/theme/UiButtonStyleContent.hpp"
#include "model/theme/UiImageButtonStyleContent.hpp"
#include "model/theme/UiInGameButtonStyleContent.hpp"
#include "model/theme/UiLabelStyleContent.hpp"
#include "model/theme/UiThemeableImageStyleContent.hpp"

// One colour theme: a style record for every kind of themed widget, the loose colours, sprites and
// timings of the interface, and the theme's id. Widgets read the current theme on every refresh and
// keep no record of their own, so replacing the current theme restyles them at once. Sprites, sounds
// and fonts are asset names; an empty sound means none. Durations in seconds.
class IThemeConfig {
public:
    virtual ~IThemeConfig() = default;

    virtual const std::vector<std::string>& LevelCompleteEmojis() const = 0;
    virtual const std::vector<std::string>& LevelFailedEmojis() const = 0;
    virtual const UiInGameButtonStyleContent& InGameButton() const = 0;
    virtual engine::Color AsyncLoadingInnerColor() const = 0;
    virtual engine::Color AsyncLoadingOuterColor() const = 0;
    virtual float AsyncLoadingFadeInDuration() const = 0;
    virtual const std::string& Music() const = 0;
    virtual engine::Color SplashScreenLogoColor() const = 0;
    virtual const UiBackgroundStyleContent& Background() const = 0;
    virtual const UiBackgroundStyleContent& GdprBackground() const = 0;
    virtual const UiBackgroundStyleContent& PopupBackground() const = 0;
    virtual const UiBackgroundStyleContent& AsyncLoadingBackground() const = 0;
    // Its Sound is also the switch's toggle sound.
    virtual const UiButtonStyleContent& Button() const = 0;
    virtual const UiButtonStyleContent& AccentButton() const = 0;
    virtual const UiButtonStyleContent& DeclineButton() const = 0;
    virtual const UiButtonStyleContent& SubtleButton() const = 0;
    virtual const UiButtonStyleContent& LightButton() const = 0;
    virtual const UiButtonStyleContent& AdButton() const = 0;
    virtual const UiButtonStyleContent& PurchaseButton() const = 0;
    virtual const UiThemeableImageStyleContent& UiThemeableImage() const = 0;
    virtual const UiImageButtonStyleContent& UiImageButton() const = 0;
    virtual const UiImageButtonStyleContent& PlayButton() const = 0;
    virtual const UiLabelStyleContent& Copy() const = 0;
    virtual const UiLabelStyleContent& Title() const = 0;
    virtual const UiLabelStyleContent& PopupCopy() const = 0;
    virtual const UiLabelStyleContent& PopupTitle() const = 0;
    virtual const UiLabelStyleContent& GdprCopy() const = 0;
    virtual const UiLabelStyleContent& GdprTitle() const = 0;
    virtual const UiLabelStyleContent& ButtonText() const = 0;
    virtual const UiLabelStyleContent& AccentButtonText() const = 0;
    virtual const UiLabelStyleContent& DeclineButtonText() const = 0;
    virtual const UiLabelStyleContent& SubtleButtonText() const = 0;
    virtual const UiLabelStyleContent& LightButtonText() const = 0;
    virtual const UiLabelStyleContent& MoneyText() const = 0;
    virtual const std::string& PopupSprite() const = 0;
    virtual engine::Color PopupColor() const = 0;
    virtual float PopupAnimationBlur() const = 0;
    virtual float PopupAnimationDuration() const = 0;
    virtual engine::Ease PopupAnimationEase() const = 0;
    virtual float ScreenAnimationDuration() const = 0;
    virtual engine::Ease ScreenAnimationEase() const = 0;
    virtual const std::string& ScrollbarSprite() const = 0;
    virtual engine::Color ScrollbarColor() const = 0;
    virtual const std::string& SwitchOuterSprite() const = 0;
    virtual const std::string& SwitchInnerSprite() const = 0;
    virtual const std::string& SwitchKnobSprite() const = 0;
    virtual engine::Color SwitchOuterColor() const = 0;
    virtual engine::Color SwitchInnerOnColor() const = 0;
    virtual engine::Color SwitchInnerOffColor() const = 0;
    virtual engine::Color SwitchKnobColor() const = 0;
    virtual engine::Color SwitchOuterDisabledColor() const = 0;
    virtual engine::Color SwitchInnerDisabledOnColor() const = 0;
    virtual engine::Color SwitchInnerDisabledOffColor() const = 0;
    virtual engine::Color SwitchKnobDisabledColor() const = 0;
    // Clear colour of the main camera.
    virtual engine::Color CameraBackgroundColor() const = 0;
    // "Default" or "Dark"; unique among the themes.
    virtual const std::string& Id() const = 0;
};
