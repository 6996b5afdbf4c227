/*
 * Keeps a plain pointer to the world without owning it.
 */
#include "shell/assets/EngineWorld.hpp"

namespace {
engine::World* current = nullptr;
}

void EngineWorld::Use(engine::World* world) {
    current = world;
}

engine::World* EngineWorld::Get() {
    return current;
}
