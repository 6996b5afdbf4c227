#pragma once

namespace engine {
class World;
}

// The running world for the code that has no scene object of its own to ask (systems, services).
// Set once at start-up, and by tests for their own world.
class EngineWorld {
public:
    static void Use(engine::World* world);
    // nullptr before start-up.
    static engine::World* Get();
};
