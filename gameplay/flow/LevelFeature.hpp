#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// The level flow in its order: level requests, clean-up, the bonus coins, creation, then the outcome of
// the level.
class LevelFeature : public Feature {
public:
    explicit LevelFeature(Contexts& contexts);
};
