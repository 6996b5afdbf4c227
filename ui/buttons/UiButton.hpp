/*
 * Declares a push button that takes its look, sound and pitch from one style value. The base class
 * calls back through the overrides, and these read the style anew, so a changed Style shows at the
 * next state update.
 */
#pragma once

#include <vector>

#include "model/theme/UiButtonStyle.hpp"
#include "model/theme/UiButtonStyleContent.hpp"
#include "ui/buttons/UiPushButton.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"

class UiAnimation;

// The themed text button: a plate image and a label. Its attention animations run while it is enabled
// in hierarchy.
class UiButton : public UiPushButton<UiButton> {
public:
    // Label and Image may stay null; the methods check before using them.
    UiLabel* Label = nullptr;
    UiImage* Image = nullptr;
    UiButtonStyle Style = UiButtonStyle::Button;
    // Raw pointers that this class doesn't delete.
    std::vector<UiAnimation*> Animations;

    const std::string& Text() const;
    void Text(std::string value);
    const std::string& LocalizeTextKey() const;
    void LocalizeTextKey(std::string key);

    const UiButtonStyleContent& GetStyleContent(UiButtonStyle style) const;
    void UpdateButtonDown() override;
    void UpdateButtonUp() override;
    void UpdateButtonDisabled() override;

protected:
    std::string Sound() const override;
    float ClickPitch() const override;
    void AfterUpdateState() override;

private:
    void ShowLook(engine::Color UiButtonStyleContent::*color);
};
