#pragma once

#include <vector>

#include "engine/tween/AnimationCurve.hpp"
#include "model/game/MarbleSkinData.hpp"

// Timings and shapes of the view animations, and the marble skins. Durations and delays in seconds.
class IViewConfig {
public:
    virtual ~IViewConfig() = default;

    // Sideways bend of a flying coin's path, as a fraction of the flight distance.
    virtual float FlyingMoneyCurveDistance() const = 0;
    virtual float FlyingMoneyDuration() const = 0;
    virtual float FlyingMoneyDelay() const = 0;
    // Most coins that fly for one payout.
    virtual int FlyingMoneyParticles() const = 0;
    // Scale factor of the attention bounce.
    virtual float ScaleBounce() const = 0;
    virtual float ScaleBounceDuration() const = 0;
    virtual float GlintDelay() const = 0;
    virtual float GlintDuration() const = 0;
    // Height profile of the success emoji's jump over normalized time.
    virtual const engine::AnimationCurve& SuccessEmojiJumpCurve() const = 0;
    virtual float SuccessEmojiJumpDuration() const = 0;
    // In canvas units.
    virtual float SuccessEmojiJumpHeight() const = 0;
    virtual float SuccessEmojiSqueezeInDuration() const = 0;
    virtual float SuccessEmojiSqueezeOutDuration() const = 0;
    virtual float SuccessEmojiRotationDelay() const = 0;
    // Spin angles in degrees, one per step, with the duration of each step alongside.
    virtual const std::vector<float>& SuccessEmojiJumpRotations() const = 0;
    virtual const std::vector<float>& SuccessEmojiJumpRotationDurations() const = 0;
    virtual float FailEmojiSqueezeInDuration() const = 0;
    virtual float FailEmojiSqueezeOutDuration() const = 0;
    // Delays from the end of a level to its popup.
    virtual float WinAnimationDuration() const = 0;
    virtual float FailAnimationDuration() const = 0;
    // In unlock order of the screen; the first is the default skin.
    virtual const std::vector<MarbleSkinData>& MarbleSkins() const = 0;
};
