/*
 * Builds and plays a short burst of two growing, flashing rings and a spray of particles. Create
 * assembles the objects, the caller fills in scales and timings, and each Play restarts the whole
 * effect. The four tween handles are the state carried between plays: they are killed before new
 * tweens take over the same rings, and again on destruction.
 */
#include "gameplay/camera/RingEffect.hpp"

#include <memory>

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"

namespace {

// One world unit across at scale 1, so the authored scales read as diameters.
const std::shared_ptr<const engine::Sprite>& RingSprite() {
    // One sprite is built on first use and shared by the rings of every effect.
    static const std::shared_ptr<const engine::Sprite> ring = engine::Sprites::Ring(100.0f, 8.0f);
    return ring;
}

engine::SpriteRenderer& AddRing(engine::GameObject& parent, const char* name) {
    auto& ring = parent.CreateChild(name).AddComponent<engine::SpriteRenderer>();
    ring.sprite(RingSprite());
    ring.color(engine::Color::Clear());
    return ring;
}

}  // namespace

RingEffect& RingEffect::Create(engine::GameObject& parent) {
    engine::GameObject& root = parent.CreateChild("RingEffect");
    engine::SpriteRenderer& ring1 = AddRing(root, "Ring1");
    engine::SpriteRenderer& ring2 = AddRing(root, "Ring2");
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.burstCount(ParticleCount);
    particles.startLifetime({0.3f, 0.6f});
    particles.startSpeed({1.0f, 2.5f});
    particles.startSize({0.05f, 0.12f});
    particles.shapeRadius(0.2f);
    // The scales and durations stay at their defaults here, 1 and 0, so Play shows no growth until
    // the caller has set them.
    auto& effect = root.AddComponent<RingEffect>();
    effect.Ring1Sprite = &ring1;
    effect.Ring2Sprite = &ring2;
    effect.ParticleSystem = &particles;
    return effect;
}

void RingEffect::Awake() {
    // Create assigns the rings only after adding this component, so they may still be null here;
    // AddRing has already made them clear.
    for (engine::SpriteRenderer* ring : {Ring1Sprite.get(), Ring2Sprite.get()}) {
        if (ring != nullptr) {
            ring->alpha(0.0f);
        }
    }
}

void RingEffect::Play(const engine::Color& color) {
    // Tweens of an earlier play would otherwise keep writing scale and alpha to the same rings.
    KillTweens();
    PlayRing(Ring1Sprite.get(), Ring1StartScale, Ring1EndScale, Ring1ScaleDuration, 0.0f, color, _scale1,
             _fade1);
    PlayRing(Ring2Sprite.get(), Ring2StartScale, Ring2EndScale, Ring2ScaleDuration, Ring2Delay, color,
             _scale2, _fade2);
    if (engine::ParticleSystem* particles = ParticleSystem.get()) {
        // Sparks in the marble's colour, which white ones would lose against a light board.
        particles->startColor(engine::Color(color.r, color.g, color.b, 1.0f));
        // Same colour with alpha 0, so the sparks fade out without shifting towards another
        // colour.
        particles->endColor(engine::Color(color.r, color.g, color.b, 0.0f));
        particles->Emit(ParticleCount);
    }
}

void RingEffect::PlayRing(engine::SpriteRenderer* ring, const glm::vec3& startScale,
                          const glm::vec3& endScale, float duration, float delay, const engine::Color& color,
                          engine::TweenHandle& scale, engine::SequenceHandle& fade) {
    if (ring == nullptr) {
        return;
    }
    engine::Transform& transform = ring->transform();
    // Scale and alpha are set at once, before the delay: a delayed ring stands at its start scale
    // with alpha 0.3 until its tweens begin.
    transform.localScale(startScale);
    ring->color(engine::Color(color.r, color.g, color.b, StartAlpha));
    // Both tweens die with the ring's object.
    scale = engine::TweenScale(transform, endScale, duration);
    scale.SetDelay(delay);
    // For a duration of 0.4 the ring brightens for 0.1 and fades for 0.3, so the fade ends
    // together with the growth.
    const float flash = duration * FlashShare;
    fade = engine::TweenManager::Default().Sequence();
    fade.Append(engine::TweenFade(*ring, 1.0f, flash));
    fade.Append(engine::TweenFade(*ring, 0.0f, duration - flash));
    fade.SetLink(ring->gameObject());
    fade.SetDelay(delay);
}

void RingEffect::KillTweens() {
    _scale1.Kill();
    _scale2.Kill();
    _fade1.Kill();
    _fade2.Kill();
}

// The fades are linked to the rings' objects, not to this component, so its removal alone would
// not stop them.
void RingEffect::OnDestroy() {
    KillTweens();
}
