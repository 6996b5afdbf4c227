#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// The hint: unlocked per level or free on the tutorial levels, started with each attempt, walking with
// the undo stack, suspended by a move against it and resumed by undoing that move, and the drag the
// tutorial hand shows.
class HintsFeature : public Feature {
public:
    explicit HintsFeature(Contexts& contexts);
};
