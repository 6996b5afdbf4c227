#pragma once

#include "screens/popups/PopupLayout.hpp"

namespace engine {
class World;
}

// Registers the five popups as object templates under their asset names ("LevelCompletePopup",
// "LevelFailPopup", "AllLevelCompletePopup", "RateUsPopup", "NoAdsPopup"), and paints the emoji and
// coin sprites they show.
class PopupBuilders {
public:
    PopupBuilders() = delete;

    static void RegisterAll(engine::World& world, const PopupLayout& layout);
};
