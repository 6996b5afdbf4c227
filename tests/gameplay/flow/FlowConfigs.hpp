#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/shell/config/FakeGameConfig.hpp"
#include "tests/shell/config/FakeViewConfig.hpp"

// A game configuration of which only the levels and the swipe threshold matter.
class FlowGameConfig final : public FakeGameConfig {
public:
    explicit FlowGameConfig(int levelCount, float swipeThreshold = 900.0f) {
        for (int i = 0; i < levelCount; ++i) {
            levels.push_back("Level" + std::to_string(i + 1));
        }
        this->swipeThreshold = swipeThreshold;
        speed = 6.0f;
        bonusLevelCoinDistance = 0.5f;
    }
};

// A view configuration of which only the two end-of-level delays matter.
class FlowViewConfig final : public FakeViewConfig {
public:
    FlowViewConfig(float winDelay, float failDelay) {
        winAnimationDuration = winDelay;
        failAnimationDuration = failDelay;
    }
};
