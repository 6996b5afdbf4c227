#pragma once

namespace engine {

// What the frame runs in every fixed step after the behaviours' FixedUpdate: the physics integration and
// the trigger contacts. The physics world registers itself with the world.
class IFixedStepSimulation {
public:
    virtual ~IFixedStepSimulation() = default;
    virtual void Simulate(float fixedDeltaTime) = 0;
};

}  // namespace engine
