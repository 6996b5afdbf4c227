#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/shell/config/FakeGameConfig.hpp"

// A game configuration of which only the tutorial length matters; everything else is zero or empty.
class TutorialGameConfig final : public FakeGameConfig {
public:
    explicit TutorialGameConfig(int maxTutorialLevel) { this->maxTutorialLevel = maxTutorialLevel; }
};
