#pragma once

#include "engine/ecs/ISystem.hpp"

class Contexts;

// The platform back key runs the most recent back action, at most one per key press. The pause pass
// runs the application list a second time within one frame; the press of that frame has been
// answered already and is not answered again. Entries whose view is gone are dropped first.
class GoBackSystem final : public engine::IInitializeSystem, public engine::IExecuteSystem {
public:
    explicit GoBackSystem(Contexts& contexts);

    void Initialize() override;
    void Execute() override;

private:
    Contexts& _contexts;
    int _answeredFrame = -1;
};
