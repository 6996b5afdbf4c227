#include "ui/modal/GoBackSystem.hpp"

#include <vector>

#include "engine/input/Input.hpp"
#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"
#include "shell/assets/EngineWorld.hpp"

GoBackSystem::GoBackSystem(Contexts& contexts) : _contexts(contexts) {}

void GoBackSystem::Initialize() {
    _contexts.app().SetGoBackActions({});
}

void GoBackSystem::Execute() {
    engine::World* world = EngineWorld::Get();
    if (world == nullptr || !engine::Input::Of(*world).backKeyDown()) {
        return;
    }
    const int frame = world->time().frameCount();
    if (frame == _answeredFrame) {
        return;
    }
    _answeredFrame = frame;
    if (!_contexts.app().hasGoBackActions()) {
        return;
    }
    auto& actions = _contexts.app().goBackActions().Value;
    // A view destroyed without hiding leaves its entry behind; it must neither act nor swallow the key.
    std::erase_if(actions, [](const GoBackAction& action) { return !action.ownerAlive(); });
    if (actions.empty()) {
        return;
    }
    // A copy: the action usually changes the list it comes from.
    const GoBackAction action = actions.back();
    action();
}
