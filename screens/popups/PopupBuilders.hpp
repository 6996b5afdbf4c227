#pragma once

#include "screens/popups/PopupLayout.hpp"

namespace engine {
class World;
}

// Registers the five popups as object templates under their asset names ("LevelCompletePopup",
// "LevelFailPopup", "AllLevelCompletePopup", "RateUsPopup", "NoAdsPopup"), and the emoji and coin
// sprites they show, to be painted when first drawn at the size they are shown: canvasScale is the
// screen's pixels per canvas unit.
class PopupBuilders {
public:
    PopupBuilders() = delete;

    static void RegisterAll(engine::World& world, const PopupLayout& layout, float canvasScale = 1.0f);
};
