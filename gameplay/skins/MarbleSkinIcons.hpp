#pragma once

#include <vector>

#include "model/game/MarbleSkinData.hpp"

// The icons of the marble skins, registered in the sprite library under each skin's Icon name: the
// player's marble as the board draws it, in the skin's colour, so a skin looks the same on its screen
// and in play. Registering again repaints them (after the board's look was loaded anew).
class MarbleSkinIcons {
public:
    MarbleSkinIcons() = delete;

    static constexpr int kSize = 192;

    static void Register(const std::vector<MarbleSkinData>& skins, int size = kSize);
};
