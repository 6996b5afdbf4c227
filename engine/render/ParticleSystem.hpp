#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

// Bursts of short-lived sprites that fly out from the object, slow down, fade and shrink. Each particle
// takes its lifetime, speed and size uniformly from the given ranges (x lowest, y highest); its colour runs
// from startColor to endColor over its life and its size from the start size to endSizeFactor times it.
// Particles face the camera; in a canvas they lie in the screen plane. Directions spread over the object's
// local x-y plane, or over a sphere when spherical.
class ParticleSystem : public Renderer {
public:
    enum class SimulationSpace { Local, World };

    // Emits burstCount particles.
    void Play();
    // Stops emitting from Play and, with clear, removes the particles alive.
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear() { _particles.clear(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    bool isAlive() const { return !_particles.empty(); }

    int burstCount() const { return _burstCount; }
    void burstCount(int value) { _burstCount = value; }
    int maxParticles() const { return _maxParticles; }
    void maxParticles(int value) { _maxParticles = value; }
    glm::vec2 startLifetime() const { return _startLifetime; }
    void startLifetime(glm::vec2 value) { _startLifetime = value; }
    glm::vec2 startSpeed() const { return _startSpeed; }
    void startSpeed(glm::vec2 value) { _startSpeed = value; }
    glm::vec2 startSize() const { return _startSize; }
    void startSize(glm::vec2 value) { _startSize = value; }
    const Color& startColor() const { return _startColor; }
    void startColor(const Color& value) { _startColor = value; }
    const Color& endColor() const { return _endColor; }
    void endColor(const Color& value) { _endColor = value; }
    float endSizeFactor() const { return _endSizeFactor; }
    void endSizeFactor(float value) { _endSizeFactor = value; }
    // World units per second squared.
    const glm::vec3& gravity() const { return _gravity; }
    void gravity(const glm::vec3& value) { _gravity = value; }
    // Share of the speed lost per second.
    float drag() const { return _drag; }
    void drag(float value) { _drag = value; }
    // Particles start within this distance of the object.
    float shapeRadius() const { return _shapeRadius; }
    void shapeRadius(float value) { _shapeRadius = value; }
    bool spherical() const { return _spherical; }
    void spherical(bool value) { _spherical = value; }
    SimulationSpace simulationSpace() const { return _space; }
    void simulationSpace(SimulationSpace value) { _space = value; }
    bool useUnscaledTime() const { return _unscaled; }
    void useUnscaledTime(bool value) { _unscaled = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool value) { _playOnAwake = value; }
    // A circle when unset.
    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void sprite(std::shared_ptr<const Sprite> value) { _sprite = std::move(value); }

    // Advances the particles; Update calls it with the frame's delta.
    void Simulate(float deltaTime);
    void Draw(RenderContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };

    std::vector<Particle> _particles;
    std::shared_ptr<const Sprite> _sprite;
    int _burstCount = 30;
    int _maxParticles = 1000;
    glm::vec2 _startLifetime{0.5f, 1.0f};
    glm::vec2 _startSpeed{1.0f, 3.0f};
    glm::vec2 _startSize{0.05f, 0.15f};
    Color _startColor = Color::White();
    Color _endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    float _endSizeFactor = 0.5f;
    glm::vec3 _gravity{0.0f};
    float _drag = 1.0f;
    float _shapeRadius = 0.0f;
    bool _spherical = false;
    SimulationSpace _space = SimulationSpace::World;
    bool _unscaled = false;
    bool _playOnAwake = false;
};

}  // namespace engine
