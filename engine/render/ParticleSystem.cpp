/*
 * Play and Emit add particles to one list, Update ages and moves them through Simulate, and Draw
 * turns the survivors into camera-facing sprites. Colour and current size are not stored: Draw
 * derives them from age over lifetime, so a simulation step changes just age, velocity and
 * position before dropping the expired. The simulation space at emission must match the one at
 * drawing, since it decides whether stored positions are world or local.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/SpriteDrawer.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleSystem::Start() {
    if (_playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    Emit(_burstCount);
}

void ParticleSystem::Stop(bool clear) {
    if (clear) {
        _particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    Random& random = world().random();
    const Transform& placement = transform();
    // Room left under the cap: with 990 alive of 1000, a burst of 30 adds 10. The max matters when
    // the cap was lowered below the number alive, giving 0 instead of a negative count.
    const int room = std::max(0, _maxParticles - static_cast<int>(_particles.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle particle;
        glm::vec3 direction;
        if (_spherical) {
            direction = random.OnUnitSphere();
        } else {
            const float angle = random.Range(0.0f, 6.2831853f);
            direction = {std::cos(angle), std::sin(angle), 0.0f};
        }
        // The offset lies along the flight direction, so with a positive radius and speed a
        // particle starts between the centre and the radius and moves straight outward.
        const glm::vec3 offset = direction * (_shapeRadius * random.Value());
        const float speed = random.Range(_startSpeed.x, _startSpeed.y);
        // World particles are placed once and stay behind when the object moves; local ones are
        // transformed at each draw and follow it.
        if (_space == SimulationSpace::World) {
            particle.position = placement.TransformPoint(offset);
            particle.velocity = placement.TransformDirection(direction) * speed;
        } else {
            particle.position = offset;
            particle.velocity = direction * speed;
        }
        // Keeps the lifetime above zero, because Draw divides by it.
        particle.lifetime = std::max(0.001f, random.Range(_startLifetime.x, _startLifetime.y));
        particle.size = random.Range(_startSize.x, _startSize.y);
        _particles.push_back(particle);
    }
}

void ParticleSystem::Update() {
    const Time& time = world().time();
    Simulate(_unscaled ? time.unscaledDeltaTime() : time.deltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) {
        return;
    }
    // Clamped so that strong drag stops a particle instead of reversing it: drag 30 over 0.05 s
    // would give 1 - 1.5 = -0.5. With drag 1 and 0.1 s, 0.9 of the velocity remains.
    const float keep = std::max(0.0f, 1.0f - _drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity * keep + _gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(RenderContext& context) {
    if (_particles.empty()) {
        return;
    }
    if (_sprite == nullptr) {
        _sprite = Sprites::Circle();
    }
    const glm::vec3 right =
        context.camera != nullptr ? context.camera->transform().right() : glm::vec3(1, 0, 0);
    const glm::vec3 up = context.camera != nullptr ? context.camera->transform().up() : glm::vec3(0, 1, 0);
    const glm::mat4& localToWorld = transform().localToWorldMatrix();
    SpriteDrawer::Options options;
    // Sparks fly too fast for their place within a pixel to show; on whole pixels they need one picture
    // per size.
    options.wholePixels = true;
    for (const Particle& particle : _particles) {
        const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        // Halfway through life with an end factor of 0.5, the size is 1 + (0.5 - 1) * 0.5 = 0.75
        // of its start.
        const float size = particle.size * (1.0f + (_endSizeFactor - 1.0f) * t);
        const glm::vec3 center = _space == SimulationSpace::World
                                     ? particle.position
                                     : glm::vec3(localToWorld * glm::vec4(particle.position, 1.0f));
        // A billboard: the particle's own plane spanned by the camera's right and up axes.
        const glm::mat4 billboard(glm::vec4(right * size, 0.0f), glm::vec4(up * size, 0.0f),
                                  glm::vec4(glm::cross(right, up), 0.0f), glm::vec4(center, 1.0f));
        SpriteDrawer::Draw(context.batcher, _sprite.get(), context.worldToScreen * billboard,
                           Rect(-0.5f, -0.5f, 1.0f, 1.0f),
                           Color32::From(Lerp(_startColor, _endColor, t), context.alpha), options);
    }
}

}  // namespace engine
