/*
 * Declares an image that recolours itself when it is enabled and on its element's notifications.
 */
#pragma once

#include "model/theme/UiThemeableImageStyle.hpp"
#include "ui/elements/IUiElementDelegate.hpp"
#include "ui/elements/UiImage.hpp"

class UiElement;

// An image tinted by the theme; its sprite stays as authored.
class UiThemeableImage : public UiImage, public IUiElementDelegate {
public:
    // Picks the theme entry that gives the colour; a change shows only at the next UpdateState.
    UiThemeableImageStyle Style = UiThemeableImageStyle::Ui;

    void UpdateState();
    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

protected:
    void OnEnable() override { UpdateState(); }

private:
    // Kept once found; until then each refresh looks again.
    UiElement* _uiElement = nullptr;
};
