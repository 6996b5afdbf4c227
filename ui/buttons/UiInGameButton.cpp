/*
 * Shows an in-game button whose state is told by opacity: frame, icon and label keep the style's
 * colours, while the fade group's alpha changes. The state updates choose the alpha and ShowLook
 * applies it with the colours. Each part is optional and skipped when null.
 */
#include "ui/buttons/UiInGameButton.hpp"

#include "ui/theme/ThemeStyles.hpp"

namespace {
// Lives as long as the program, so the text getters can return a reference to it when there is no
// label.
const std::string kEmpty;
}

void UiInGameButton::Awake() {
    if (HitArea != nullptr) {
        HitArea->Color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
}

const std::string& UiInGameButton::Text() const {
    return Label != nullptr ? Label->Text() : kEmpty;
}
void UiInGameButton::Text(std::string value) {
    if (Label != nullptr) {
        Label->Text(std::move(value));
    }
}
const std::string& UiInGameButton::LocalizeTextKey() const {
    return Label != nullptr ? Label->LocalizeTextKey() : kEmpty;
}
void UiInGameButton::LocalizeTextKey(std::string key) {
    if (Label != nullptr) {
        Label->LocalizeTextKey(std::move(key));
    }
}

const UiInGameButtonStyleContent& UiInGameButton::GetStyleContent(UiInGameButtonStyle style) const {
    return ThemeStyles::GetStyleContent(*RecordTheme(), style);
}

// Sets the colours again on each state change, so a new Style or theme is picked up then.
void UiInGameButton::ShowLook(float alpha) {
    const UiInGameButtonStyleContent& r = GetStyleContent(Style);
    if (Frame != nullptr) {
        Frame->Color(r.BorderColor);
    }
    if (Icon != nullptr) {
        Icon->Color(r.IconColor);
    }
    if (Label != nullptr) {
        Label->Color(r.LabelColor);
    }
    if (FadeGroup != nullptr) {
        FadeGroup->alpha(alpha);
    }
}

void UiInGameButton::UpdateButtonDown() {
    ShowLook(GetStyleContent(Style).AlphaOnPress);
}
void UiInGameButton::UpdateButtonUp() {
    // Full opacity is fixed here, whereas the pressed and disabled values come from the style.
    ShowLook(1.0f);
}
void UiInGameButton::UpdateButtonDisabled() {
    ShowLook(GetStyleContent(Style).AlphaOnDisable);
}

std::string UiInGameButton::Sound() const {
    return GetStyleContent(Style).Sound;
}
