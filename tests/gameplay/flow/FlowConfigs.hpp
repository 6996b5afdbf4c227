#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/config/IGameConfig.hpp"
#include "shell/config/IViewConfig.hpp"

// A game configuration of which only the levels and the swipe threshold matter.
class FlowGameConfig final : public IGameConfig {
public:
    explicit FlowGameConfig(int levelCount, float swipeThreshold = 900.0f) : _swipeThreshold(swipeThreshold) {
        for (int i = 0; i < levelCount; ++i) {
            _levels.push_back("Level" + std::to_string(i + 1));
        }
    }

    const std::vector<std::string>& Levels() const override { return _levels; }
    float SwipeThreshold() const override { return _swipeThreshold; }

    void ActivateFetched() override {}
    engine::LayerMask CurrencyCollectionMask() const override { return {}; }
    int CurrencyFromRewarded() const override { return 0; }
    int CurrencyFromLevelCompleteMin() const override { return 0; }
    int CurrencyFromLevelCompleteMax() const override { return 0; }
    float Speed() const override { return 6.0f; }
    const std::vector<std::string>& BonusLevels() const override { return _none; }
    int BonusLevelInterval() const override { return 0; }
    float BonusLevelCoinDistance() const override { return 0.5f; }
    float SwipeResetThreshold() const override { return 0.0f; }
    int RatePopupLevelStart() const override { return 0; }
    int RatePopupLevelInterval() const override { return 1; }
    int AdReward() const override { return 0; }
    int BaseThemeCost() const override { return 0; }
    int ThemeCostIncrease() const override { return 0; }
    int MinLevelForSkip() const override { return 0; }
    int MaxTutorialLevel() const override { return 0; }
    const std::optional<std::string>& ABTest() const override { return _noText; }
    const std::optional<std::string>& ABGroup() const override { return _noText; }
    int FirstAdFreeSeconds() const override { return 0; }
    int AdFreeSeconds() const override { return 0; }
    int AdFreeSkips() const override { return 0; }
    bool UseRemoteConfig() const override { return false; }
    glm::vec2 ReferenceResolution() const override { return {}; }

private:
    std::vector<std::string> _levels;
    std::vector<std::string> _none;
    std::optional<std::string> _noText;
    float _swipeThreshold;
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
