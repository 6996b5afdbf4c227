#pragma once

#include "gameplay/skins/SkinUiView.hpp"
#include "model/game/MarbleSkinData.hpp"

class UiImage;

// Shows a marble skin by its icon, which is painted the way the board paints the player's marble.
class MarbleSkinUiView : public SkinUiViewOf<MarbleSkinData> {
public:
    UiImage* _icon = nullptr;

    using SkinUiViewOf<MarbleSkinData>::SetSkin;
    void SetSkin(const MarbleSkinData& data) override;
};
