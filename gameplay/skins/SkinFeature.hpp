#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// Marble skins: what the player has seen, unlocked and selected, and its persistence.
class SkinFeature : public Feature {
public:
    explicit SkinFeature(Contexts& contexts);
};
