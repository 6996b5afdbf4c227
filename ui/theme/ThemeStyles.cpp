/*
 * Maps a style value to a record of the theme passed in, with one overload per style enumeration,
 * so the type of the style argument decides which kind of record comes back. The class keeps no
 * state: the caller supplies the theme on each call and receives a reference, not a copy.
 */
#include "ui/theme/ThemeStyles.hpp"

const UiBackgroundStyleContent& ThemeStyles::GetStyleContent(const IThemeConfig& theme,
                                                             UiBackgroundStyle style) {
    switch (style) {
        case UiBackgroundStyle::GdprBackground:
            return theme.GdprBackground();
        case UiBackgroundStyle::PopupBackground:
            return theme.PopupBackground();
        case UiBackgroundStyle::AsyncLoadingBackground:
            return theme.AsyncLoadingBackground();
        // Shares its return with default, so an unknown value still yields a valid record; the
        // function returns a reference and has no empty result to give.
        case UiBackgroundStyle::Background:
        default:
            return theme.Background();
    }
}

// A new button style needs its own case here. Without one it silently gets the Button record, and
// because default is present, the usual compiler warning about unhandled enumerators stays quiet.
const UiButtonStyleContent& ThemeStyles::GetStyleContent(const IThemeConfig& theme, UiButtonStyle style) {
    switch (style) {
        case UiButtonStyle::Accent:
            return theme.AccentButton();
        case UiButtonStyle::Decline:
            return theme.DeclineButton();
        case UiButtonStyle::Subtle:
            return theme.SubtleButton();
        case UiButtonStyle::Light:
            return theme.LightButton();
        case UiButtonStyle::AdButton:
            return theme.AdButton();
        case UiButtonStyle::PurchaseButton:
            return theme.PurchaseButton();
        case UiButtonStyle::Button:
        default:
            return theme.Button();
    }
}

// PlayButton is the one value with a record of its own; Ui and unknown values share UiImageButton.
const UiImageButtonStyleContent& ThemeStyles::GetStyleContent(const IThemeConfig& theme,
                                                              UiImageButtonStyle style) {
    switch (style) {
        case UiImageButtonStyle::PlayButton:
            return theme.PlayButton();
        case UiImageButtonStyle::Ui:
        default:
            return theme.UiImageButton();
    }
}

// The style parameter is unnamed because its type alone matters: it selects this overload.
const UiInGameButtonStyleContent& ThemeStyles::GetStyleContent(const IThemeConfig& theme,
                                                               UiInGameButtonStyle /*style*/) {
    return theme.InGameButton();
}

// The captions of the Button, Accent, Decline, Subtle and Light styles have label records of their
// own, but this switch is not linked to the one for buttons: a caption's label style has to be
// chosen to match its button.
const UiLabelStyleContent& ThemeStyles::GetStyleContent(const IThemeConfig& theme, UiLabelStyle style) {
    switch (style) {
        case UiLabelStyle::Title:
            return theme.Title();
        case UiLabelStyle::PopupCopy:
            return theme.PopupCopy();
        case UiLabelStyle::PopupTitle:
            return theme.PopupTitle();
        case UiLabelStyle::GdprCopy:
            return theme.GdprCopy();
        case UiLabelStyle::GdprTitle:
            return theme.GdprTitle();
        case UiLabelStyle::ButtonText:
            return theme.ButtonText();
        case UiLabelStyle::AccentButtonText:
            return theme.AccentButtonText();
        case UiLabelStyle::DeclineButtonText:
            return theme.DeclineButtonText();
        case UiLabelStyle::SubtleButtonText:
            return theme.SubtleButtonText();
        case UiLabelStyle::LightButtonText:
            return theme.LightButtonText();
        case UiLabelStyle::MoneyText:
            return theme.MoneyText();
        case UiLabelStyle::Copy:
        default:
            return theme.Copy();
    }
}

// As with the in-game button, the type picks the overload and the value is not read; telling two
// image looks apart would take a switch here.
const UiThemeableImageStyleContent& ThemeStyles::GetStyleContent(const IThemeConfig& theme,
                                                                 UiThemeableImageStyle /*style*/) {
    return theme.UiThemeableImage();
}
