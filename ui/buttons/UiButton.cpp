/*
 * Dresses the button from the theme: each state update looks up the current style and ShowLook
 * passes its sprite, colour and label style to the plate and label. Image and label are optional,
 * and calls for a missing one do nothing or return an empty string.
 */
#include "ui/buttons/UiButton.hpp"

#include "model/contexts/BehaviourExtensions.hpp"
#include "ui/attention/UiAnimation.hpp"
#include "ui/theme/ThemeStyles.hpp"

namespace {
// The getters return references, so the fallback has to outlive the call; a temporary would
// dangle.
const std::string kEmpty;
}

const std::string& UiButton::Text() const {
    return Label != nullptr ? Label->Text() : kEmpty;
}
void UiButton::Text(std::string value) {
    if (Label != nullptr) {
        Label->Text(std::move(value));
    }
}
const std::string& UiButton::LocalizeTextKey() const {
    return Label != nullptr ? Label->LocalizeTextKey() : kEmpty;
}
void UiButton::LocalizeTextKey(std::string key) {
    if (Label != nullptr) {
        Label->LocalizeTextKey(std::move(key));
    }
}

const UiButtonStyleContent& UiButton::GetStyleContent(UiButtonStyle style) const {
    return ThemeStyles::GetStyleContent(*RecordTheme(), style);
}

// The pointer to member picks which of the style's colours to use, so the three states share this
// code and differ in the plate's colour alone.
void UiButton::ShowLook(engine::Color UiButtonStyleContent::*color) {
    const UiButtonStyleContent& r = GetStyleContent(Style);
    if (Image != nullptr) {
        Image->Sprite(UiAssets::Sprite(r.Sprite));
        Image->Color(r.*color);
    }
    // The label shows the style at its own next refresh.
    if (Label != nullptr) {
        Label->Style = r.LabelStyle;
    }
}

void UiButton::UpdateButtonDown() {
    ShowLook(&UiButtonStyleContent::DownColor);
}
void UiButton::UpdateButtonUp() {
    ShowLook(&UiButtonStyleContent::UpColor);
}
void UiButton::UpdateButtonDisabled() {
    ShowLook(&UiButtonStyleContent::DisabledColor);
}

std::string UiButton::Sound() const {
    return GetStyleContent(Style).Sound;
}
float UiButton::ClickPitch() const {
    return GetStyleContent(Style).Pitch;
}

void UiButton::AfterUpdateState() {
    // Without animations the hierarchy check is skipped.
    if (!Animations.empty()) {
        BehaviourExtensions::SetActive(Animations, IsEnabledInHierarchy());
    }
}
