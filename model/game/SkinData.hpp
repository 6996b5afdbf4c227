#pragma once

#include <string>

#include "model/game/GameTypes.hpp"

// One authored skin. Money skins are bought in UnlockOrder; Level skins unlock once UnlockOrder levels
// are completed.
class SkinData {
public:
    std::string Id;  // unique among skins
    int UnlockOrder = 0;
    SkinUnlockType UnlockType = SkinUnlockType::Money;
};
