#pragma once

#include <string>

#include "engine/scene/Color.hpp"
#include "model/game/SkinData.hpp"

// A skin of the player's marble. Skin entities point at these records, which the view configuration
// owns for the whole run; every skin is a marble skin, so a SkinData of a skin entity may be read as one.
class MarbleSkinData : public SkinData {
public:
    std::string PlayerMarble;   // object template of the marble model
    engine::Color PlayerColor;  // also colours the goal effect
    std::string Icon;           // sprite on the skin screen
};
