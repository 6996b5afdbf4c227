#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.hpp"
#include "engine/scene/IFixedStepSimulation.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

class Behaviour;
class Collider;
class Rigidbody;
class World;

// Sphere physics of one world, run by the frame in every fixed step after the behaviours' FixedUpdate:
//  1. dynamic bodies move by their velocity (in creation order);
//  2. trigger contacts: a pair of enabled colliders on layers that collide, at least one of them a trigger
//     and at least one with a rigid body, reports OnTriggerEnter once when it starts overlapping (also for
//     pairs that overlap when they are created, on the first step). New pairs are delivered in the order of
//     the colliders' creation, to the behaviours of the first collider's object and then of the second's
//     (and of a rigid body's object when that is another one). A pair is skipped when either collider was
//     disabled or destroyed before its turn. Disabling a collider forgets its pairs, so enabling it again
//     while it overlaps reports them again.
class PhysicsWorld final : public IFixedStepSimulation {
public:
    // The physics of a world, made on first use.
    static PhysicsWorld& Of(World& world);

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const glm::vec3& gravity() const { return _gravity; }
    void gravity(const glm::vec3& value) { _gravity = value; }

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Layer names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; others are
    // set by the game. An unknown name is layer -1.
    void SetLayerName(int layer, std::string name);
    int NameToLayer(std::string_view name) const;
    std::string_view LayerToName(int layer) const;
    // Names that are not layers add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    // Enabled colliders on the mask's layers whose spheres overlap the given one, in creation order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         LayerMask mask = LayerMask::Everything(),
                                         bool includeTriggers = true) const;
    bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
                     bool includeTriggers = true) const;

    void Simulate(float fixedDeltaTime) override;
    // Pairs currently overlapping that have reported their contact.
    std::size_t contactCount() const { return _contacts.size(); }

    // Called by colliders and rigid bodies as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    struct Contact {
        std::uint64_t first = 0;  // creation indices, first < second
        std::uint64_t second = 0;
        friend bool operator==(const Contact&, const Contact&) = default;
        friend auto operator<=>(const Contact&, const Contact&) = default;
    };
    struct Candidate;

    void Integrate(float deltaTime);
    void FindContacts(std::vector<Contact>& found);
    void Deliver(Collider& self, Collider& other);

    World& _world;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> _ignoredLayers{};
    std::array<std::string, 32> _layerNames;
    // Kept sorted by creation index, so that every pass is deterministic.
    std::vector<ObjectRef<Collider>> _colliders;
    std::vector<ObjectRef<Rigidbody>> _bodies;
    std::vector<Contact> _contacts;  // sorted
    // Scratch of a step.
    std::vector<Contact> _found;
    std::vector<Contact> _started;
    std::vector<Candidate> _candidates;
    std::vector<ObjectRef<Behaviour>> _receivers;
};

}  // namespace engine
