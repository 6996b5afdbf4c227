#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// The one-time record that the player has got past the tutorial.
class TutorialFeature : public Feature {
public:
    explicit TutorialFeature(Contexts& contexts);
};
