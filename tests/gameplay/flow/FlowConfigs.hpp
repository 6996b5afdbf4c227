#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/shell/config/FakeGameConfig.hpp"
#include "shell/config/IViewConfig.hpp"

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
class FlowViewConfig final : public IViewConfig {
public:
    FlowViewConfig(float winDelay, float failDelay) : _winDelay(winDelay), _failDelay(failDelay) {}

    float WinAnimationDuration() const override { return _winDelay; }
    float FailAnimationDuration() const override { return _failDelay; }

    float FlyingMoneyCurveDistance() const override { return 0.0f; }
    float FlyingMoneyDuration() const override { return 0.0f; }
    float FlyingMoneyDelay() const override { return 0.0f; }
    int FlyingMoneyParticles() const override { return 0; }
    float ScaleBounce() const override { return 0.0f; }
    float ScaleBounceDuration() const override { return 0.0f; }
    float GlintDelay() const override { return 0.0f; }
    float GlintDuration() const override { return 0.0f; }
    const engine::AnimationCurve& SuccessEmojiJumpCurve() const override { return _curve; }
    float SuccessEmojiJumpDuration() const override { return 0.0f; }
    float SuccessEmojiJumpHeight() const override { return 0.0f; }
    float SuccessEmojiSqueezeInDuration() const override { return 0.0f; }
    float SuccessEmojiSqueezeOutDuration() const override { return 0.0f; }
    float SuccessEmojiRotationDelay() const override { return 0.0f; }
    const std::vector<float>& SuccessEmojiJumpRotations() const override { return _floats; }
    const std::vector<float>& SuccessEmojiJumpRotationDurations() const override { return _floats; }
    float FailEmojiSqueezeInDuration() const override { return 0.0f; }
    float FailEmojiSqueezeOutDuration() const override { return 0.0f; }
    const std::vector<MarbleSkinData>& MarbleSkins() const override { return _skins; }

private:
    float _winDelay;
    float _failDelay;
    engine::AnimationCurve _curve;
    std::vector<float> _floats;
    std::vector<MarbleSkinData> _skins;
};
