#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// Marble skins: their entities, what the player has seen, unlocked and selected with its persistence,
// level unlocks, the price of the next skin and the two attention flags of the skin button.
class SkinFeature : public Feature {
public:
    explicit SkinFeature(Contexts& contexts);
};
