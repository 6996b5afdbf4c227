#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Color.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// The burst a goal plays when a marble sinks into it: two rings that grow and flash in the marble's
// colour, the second a little later, and a spray of particles. Everything but the running tweens is
// authored.
class RingEffect : public engine::Behaviour {
public:
    static constexpr int ParticleCount = 30;
    // Rings start at this alpha and flash to full over the first quarter of their growth.
    static constexpr float StartAlpha = 0.3f;
    static constexpr float FlashShare = 0.25f;

    engine::ObjectRef<engine::SpriteRenderer> Ring1Sprite;
    glm::vec3 Ring1StartScale{1.0f};
    glm::vec3 Ring1EndScale{1.0f};
    float Ring1ScaleDuration = 0.0f;
    engine::ObjectRef<engine::SpriteRenderer> Ring2Sprite;
    glm::vec3 Ring2StartScale{1.0f};
    glm::vec3 Ring2EndScale{1.0f};
    float Ring2ScaleDuration = 0.0f;
    float Ring2Delay = 0.0f;
    engine::ObjectRef<engine::ParticleSystem> ParticleSystem;

    // An effect object under parent with two ring sprites, named "Ring1" and "Ring2", and a particle
    // emitter; the scales and timings are left for the caller to author.
    static RingEffect& Create(engine::GameObject& parent);

    // Restarts the effect in that colour; a ring that is gone is skipped.
    void Play(const engine::Color& color);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayRing(engine::SpriteRenderer* ring, const glm::vec3& startScale, const glm::vec3& endScale,
                  float duration, float delay, const engine::Color& color, engine::TweenHandle& scale,
                  engine::SequenceHandle& fade);
    void KillTweens();

    engine::TweenHandle _scale1;
    engine::TweenHandle _scale2;
    engine::SequenceHandle _fade1;
    engine::SequenceHandle _fade2;
};
