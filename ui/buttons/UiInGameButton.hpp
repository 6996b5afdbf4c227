#pragma once

#include "engine/canvas/CanvasGroup.hpp"
#include "model/theme/UiInGameButtonStyle.hpp"
#include "model/theme/UiInGameButtonStyleContent.hpp"
#include "ui/buttons/UiPushButton.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"

// The bottom-bar button of the game screen: the same colours in every look, only the group alpha
// changes. It plays no click sound.
class UiInGameButton : public UiPushButton<UiInGameButton> {
public:
    UiImage* Frame = nullptr;
    UiImage* Icon = nullptr;
    UiImage* HitArea = nullptr;
    UiLabel* Label = nullptr;
    engine::CanvasGroup* FadeGroup = nullptr;
    UiInGameButtonStyle Style = UiInGameButtonStyle::InGameButton;

    const std::string& Text() const;
    void Text(std::string value);
    const std::string& LocalizeTextKey() const;
    void LocalizeTextKey(std::string key);

    const UiInGameButtonStyleContent& GetStyleContent(UiInGameButtonStyle style) const;
    void UpdateButtonDown() override;
    void UpdateButtonUp() override;
    void UpdateButtonDisabled() override;

protected:
    void Awake() override;
    std::string Sound() const override;

private:
    void ShowLook(float alpha);
};
