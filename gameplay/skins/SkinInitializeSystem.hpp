#pragma once

#include "engine/ecs/ISystem.hpp"

class Contexts;

// Makes one skin entity per configured marble skin, in the configured order. The first skin is the
// default: always unlocked and seen.
class SkinInitializeSystem final : public engine::IInitializeSystem {
public:
    explicit SkinInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override;

private:
    Contexts& _contexts;
};
