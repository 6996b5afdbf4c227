/*
 * Gives both scroll bars the sprite and colour of the current theme; without a theme to apply they
 * keep what they have.
 */
#include "ui/elements/UiScrollView.hpp"

#include "model/theme/IThemeConfig.hpp"
#include "ui/elements/UiAssets.hpp"

void UiScrollView::UpdateState() {
    const IThemeConfig* theme = ThemeToApply();
    if (theme == nullptr) {
        return;
    }
    for (engine::Image* bar : {HorizontalScrollbar, VerticalScrollbar}) {
        if (bar != nullptr) {
            bar->sprite(UiAssets::Sprite(theme->ScrollbarSprite()));
            bar->color(theme->ScrollbarColor());
        }
    }
}
