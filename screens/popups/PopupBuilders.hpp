#pragma once

#include "screens/popups/PopupLayout.hpp"

namespace engine {
class World;
}
class Contexts;

// Registers the five popups as object templates under their asset names ("LevelCompletePopup",
// "LevelFailPopup", "AllLevelCompletePopup", "RateUsPopup", "NoAdsPopup"), and the emoji and coin
// sprites they show, to be painted when first drawn at the size they are shown: canvasScale is the
// screen's pixels per canvas unit. The popups' widgets take the given contexts.
class PopupBuilders {
public:
    PopupBuilders() = delete;

    static void RegisterAll(engine::World& world, Contexts& contexts, const PopupLayout& layout,
                            float canvasScale = 1.0f);
};
