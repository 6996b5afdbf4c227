#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/input/InputEntity.hpp"

class Contexts;

// The tutorial counts as done at the first swipe on any level after the first: stored and reported once
// per installation.
class HideTutorialSystem final : public engine::ReactiveSystem<InputEntity> {
public:
    using ReactiveSystem::Execute;

    explicit HideTutorialSystem(Contexts& contexts);

private:
    bool Filter(InputEntity*) override { return true; }
    void Execute(std::vector<InputEntity*>& entities) override;

    Contexts& _contexts;
};
