/*
 * Keeps one non-owning pointer to the current world, which the registered reset sets back to null;
 * callers must keep the world alive meanwhile.
 */
#include "shell/assets/EngineWorld.hpp"

#include "engine/process/ProcessState.hpp"

namespace {
[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "EngineWorld", [] { EngineWorld::Use(nullptr); });

engine::World* current = nullptr;
}  // namespace

void EngineWorld::Use(engine::World* world) {
    current = world;
}

engine::World* EngineWorld::Get() {
    return current;
}
