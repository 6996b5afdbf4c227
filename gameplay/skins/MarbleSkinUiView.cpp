/*
 * Looks up the sprite under the skin's Icon name and puts it on the image, when one is assigned.
 */
#include "gameplay/skins/MarbleSkinUiView.hpp"

#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiImage.hpp"

void MarbleSkinUiView::SetSkin(const MarbleSkinData& data) {
    if (_icon != nullptr) {
        _icon->Sprite(UiAssets::Sprite(data.Icon));
    }
}
