/*
 * Stores the view settings and hands them out through IViewConfig. Load fills the object and the
 * class declares no setters, so repeated calls return the same values. Plain numbers are returned
 * by value, while the curve, the rotation lists and the skins are const references that live only
 * as long as this object.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/tween/AnimationCurve.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/game/MarbleSkinData.hpp"
#include "shell/config/SearchableConfigAsset.hpp"
#include "shell/json/ConfigError.hpp"

// The view configuration asset, read from its JSON file.
class ScriptableViewConfig final : public SearchableConfigAsset, public IViewConfig {
public:
    // Throws ConfigError naming the file and the field when a field is missing or malformed.
    static std::unique_ptr<ScriptableViewConfig> Load(const std::filesystem::path& file);

    // Load sets no range of its own for this value, nor for ScaleBounce and
    // SuccessEmojiJumpHeight, so callers should not assume a sign.
    float FlyingMoneyCurveDistance() const override { return _flyingMoneyCurveDistance; }
    // Not negative after Load, but 0 is allowed, so code that divides by it has to handle that
    // case. The same holds for the other single duration and delay values.
    float FlyingMoneyDuration() const override { return _flyingMoneyDuration; }
    float FlyingMoneyDelay() const override { return _flyingMoneyDelay; }
    // At least 1 after Load, so an amount can be divided by it.
    int FlyingMoneyParticles() const override { return _flyingMoneyParticles; }
    float ScaleBounce() const override { return _scaleBounce; }
    float ScaleBounceDuration() const override { return _scaleBounceDuration; }
    float GlintDelay() const override { return _glintDelay; }
    float GlintDuration() const override { return _glintDuration; }
    // Has at least one key after Load.
    const engine::AnimationCurve& SuccessEmojiJumpCurve() const override { return _successEmojiJumpCurve; }
    float SuccessEmojiJumpDuration() const override { return _successEmojiJumpDuration; }
    float SuccessEmojiJumpHeight() const override { return _successEmojiJumpHeight; }
    float SuccessEmojiSqueezeInDuration() const override { return _successEmojiSqueezeInDuration; }
    float SuccessEmojiSqueezeOutDuration() const override { return _successEmojiSqueezeOutDuration; }
    float SuccessEmojiRotationDelay() const override { return _successEmojiRotationDelay; }
    // As long as SuccessEmojiJumpRotationDurations after Load, so one index serves both lists.
    // Both may be empty.
    const std::vector<float>& SuccessEmojiJumpRotations() const override {
        return _successEmojiJumpRotations;
    }
    const std::vector<float>& SuccessEmojiJumpRotationDurations() const override {
        return _successEmojiJumpRotationDurations;
    }
    float FailEmojiSqueezeInDuration() const override { return _failEmojiSqueezeInDuration; }
    float FailEmojiSqueezeOutDuration() const override { return _failEmojiSqueezeOutDuration; }
    float WinAnimationDuration() const override { return _winAnimationDuration; }
    float FailAnimationDuration() const override { return _failAnimationDuration; }
    // Holds at least one skin after Load, with unique ids, and the first is not Disabled. The
    // order is that of the file; Load does not sort by UnlockOrder.
    const std::vector<MarbleSkinData>& MarbleSkins() const override { return _marbleSkins; }

private:
    float _flyingMoneyCurveDistance = 0.0f;
    float _flyingMoneyDuration = 0.0f;
    float _flyingMoneyDelay = 0.0f;
    // 0 only until Load has filled it; a loaded config holds 1 or more.
    int _flyingMoneyParticles = 0;
    float _scaleBounce = 0.0f;
    float _scaleBounceDuration = 0.0f;
    float _glintDelay = 0.0f;
    float _glintDuration = 0.0f;
    engine::AnimationCurve _successEmojiJumpCurve;
    float _successEmojiJumpDuration = 0.0f;
    float _successEmojiJumpHeight = 0.0f;
    float _successEmojiSqueezeInDuration = 0.0f;
    float _successEmojiSqueezeOutDuration = 0.0f;
    float _successEmojiRotationDelay = 0.0f;
    std::vector<float> _successEmojiJumpRotations;
    std::vector<float> _successEmojiJumpRotationDurations;
    float _failEmojiSqueezeInDuration = 0.0f;
    float _failEmojiSqueezeOutDuration = 0.0f;
    float _winAnimationDuration = 0.0f;
    float _failAnimationDuration = 0.0f;
    std::vector<MarbleSkinData> _marbleSkins;
};
