/*
 * Tints the image with the colour the theme holds for its Style, provided that its element is
 * themeable and has a theme.
 */
#include "ui/elements/UiThemeableImage.hpp"

#include "ui/elements/UiElement.hpp"
#include "ui/theme/ThemeStyles.hpp"

void UiThemeableImage::UpdateState() {
    if (_uiElement == nullptr) {
        _uiElement = GetComponent<UiElement>();
    }
    if (_uiElement == nullptr || !_uiElement->IsThemeable) {
        return;
    }
    if (const IThemeConfig* theme = _uiElement->Theme()) {
        Color(ThemeStyles::GetStyleContent(*theme, Style).Color);
    }
}
