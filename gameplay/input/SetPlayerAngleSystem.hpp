#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/input/InputEntity.hpp"

class Contexts;

// Hands the frame's swipe to the player's marble as its requested heading, while the round runs and
// nothing pauses it.
class SetPlayerAngleSystem final : public engine::ReactiveSystem<InputEntity> {
public:
    explicit SetPlayerAngleSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    Contexts& _contexts;
};
