/*
 * Lets a test choose animation timings and marble skins directly, without a configuration file.
 * Getters read the public fields at each call, and the curve and the lists are returned by
 * reference, so later edits show through and the object must live as long as the code that uses
 * it. Since the durations start at zero, a test that depends on time passing has to set the ones
 * it uses.
 */
#pragma once

#include <vector>

#include "engine/tween/AnimationCurve.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/game/MarbleSkinData.hpp"

// A view configuration for tests: every value is a public field, zero or empty unless a test sets it.
class FakeViewConfig : public IViewConfig {
public:
    float flyingMoneyCurveDistance = 0.0f;
    float flyingMoneyDuration = 0.0f;
    float flyingMoneyDelay = 0.0f;
    int flyingMoneyParticles = 0;
    float scaleBounce = 0.0f;
    float scaleBounceDuration = 0.0f;
    float glintDelay = 0.0f;
    float glintDuration = 0.0f;
    // Default-constructed, so a test that evaluates the jump should assign a curve first.
    engine::AnimationCurve successEmojiJumpCurve;
    float successEmojiJumpDuration = 0.0f;
    float successEmojiJumpHeight = 0.0f;
    float successEmojiSqueezeInDuration = 0.0f;
    float successEmojiSqueezeOutDuration = 0.0f;
    float successEmojiRotationDelay = 0.0f;
    // Pairs up by index with the durations below: rotation i goes with duration i. The shipped
    // configuration is refused when the two lists do not match, but the fake does not compare
    // them, so a test must keep them the same length.
    std::vector<float> successEmojiJumpRotations;
    std::vector<float> successEmojiJumpRotationDurations;
    float failEmojiSqueezeInDuration = 0.0f;
    float failEmojiSqueezeOutDuration = 0.0f;
    float winAnimationDuration = 0.0f;
    float failAnimationDuration = 0.0f;
    // Returned by MarbleSkins() in spite of the shorter name. It starts empty, so front() or an
    // index on it is undefined until a test adds a skin.
    std::vector<MarbleSkinData> skins;

    float FlyingMoneyCurveDistance() const override { return flyingMoneyCurveDistance; }
    float FlyingMoneyDuration() const override { return flyingMoneyDuration; }
    float FlyingMoneyDelay() const override { return flyingMoneyDelay; }
    int FlyingMoneyParticles() const override { return flyingMoneyParticles; }
    float ScaleBounce() const override { return scaleBounce; }
    float ScaleBounceDuration() const override { return scaleBounceDuration; }
    float GlintDelay() const override { return glintDelay; }
    float GlintDuration() const override { return glintDuration; }
    const engine::AnimationCurve& SuccessEmojiJumpCurve() const override { return successEmojiJumpCurve; }
    float SuccessEmojiJumpDuration() const override { return successEmojiJumpDuration; }
    float SuccessEmojiJumpHeight() const override { return successEmojiJumpHeight; }
    float SuccessEmojiSqueezeInDuration() const override { return successEmojiSqueezeInDuration; }
    float SuccessEmojiSqueezeOutDuration() const override { return successEmojiSqueezeOutDuration; }
    float SuccessEmojiRotationDelay() const override { return successEmojiRotationDelay; }
    const std::vector<float>& SuccessEmojiJumpRotations() const override { return successEmojiJumpRotations; }
    const std::vector<float>& SuccessEmojiJumpRotationDurations() const override {
        return successEmojiJumpRotationDurations;
    }
    float FailEmojiSqueezeInDuration() const override { return failEmojiSqueezeInDuration; }
    float FailEmojiSqueezeOutDuration() const override { return failEmojiSqueezeOutDuration; }
    float WinAnimationDuration() const override { return winAnimationDuration; }
    float FailAnimationDuration() const override { return failAnimationDuration; }
    const std::vector<MarbleSkinData>& MarbleSkins() const override { return skins; }
};
