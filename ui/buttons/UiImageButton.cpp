/*
 * Colours an icon by button state, using the theme's entry for the current style. The three state
 * updates differ only in the colour they hand to ShowColor, which does nothing without an image.
 */
#include "ui/buttons/UiImageButton.hpp"

#include "ui/theme/ThemeStyles.hpp"

void UiImageButton::Awake() {
    if (HitArea != nullptr) {
        // Alpha 0 hides the area. The state colours go to Image alone, so it stays hidden in every
        // state.
        HitArea->Color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
}

const UiImageButtonStyleContent& UiImageButton::GetStyleContent(UiImageButtonStyle style) const {
    return ThemeStyles::GetStyleContent(*RecordTheme(), style);
}

void UiImageButton::ShowColor(const engine::Color& color) {
    if (Image != nullptr) {
        Image->Color(color);
    }
}

void UiImageButton::UpdateButtonDown() {
    ShowColor(GetStyleContent(Style).DownColor);
}
void UiImageButton::UpdateButtonUp() {
    ShowColor(GetStyleContent(Style).UpColor);
}
void UiImageButton::UpdateButtonDisabled() {
    ShowColor(GetStyleContent(Style).DisabledColor);
}

std::string UiImageButton::Sound() const {
    return GetStyleContent(Style).Sound;
}
float UiImageButton::ClickPitch() const {
    return GetStyleContent(Style).Pitch;
}
