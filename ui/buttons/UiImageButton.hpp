/*
 * Declares a push button made of an icon and a separate hit area, both optional. State colours,
 * sound and pitch come from the theme through the Style value, which is looked up again at each
 * call.
 */
#pragma once

#include "model/theme/UiImageButtonStyle.hpp"
#include "model/theme/UiImageButtonStyleContent.hpp"
#include "ui/buttons/UiPushButton.hpp"
#include "ui/elements/UiImage.hpp"

// The icon button; its transparent hit area takes the pointer.
class UiImageButton : public UiPushButton<UiImageButton> {
public:
    UiImage* Image = nullptr;
    UiImage* HitArea = nullptr;
    UiImageButtonStyle Style = UiImageButtonStyle::Ui;

    const UiImageButtonStyleContent& GetStyleContent(UiImageButtonStyle style) const;
    void UpdateButtonDown() override;
    void UpdateButtonUp() override;
    void UpdateButtonDisabled() override;

protected:
    void Awake() override;
    std::string Sound() const override;
    float ClickPitch() const override;

private:
    void ShowColor(const engine::Color& color);
};
