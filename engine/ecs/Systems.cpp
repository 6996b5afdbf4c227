/*
 * Sorts added systems into one list per kind and runs each list front to back. The kind lists hold
 * plain pointers into the objects that the owning list keeps alive. The reactive calls use the
 * execute list and descend into nested Systems, so one call on the root reaches the whole tree.
 */
#include "engine/ecs/Systems.hpp"

namespace engine {

Systems::~Systems() {
    // Later systems may hold collectors on groups that earlier ones made; tear down in reverse.
    while (!_owned.empty()) {
        // The kind lists still point at members popped here, so no pass may run during
        // destruction.
        _owned.pop_back();
    }
}

// A system joins the list of each interface it implements; a nested Systems lands in all four.
// Nothing is run here, so a member added after the Initialize pass is not initialized by being
// added.
Systems& Systems::Add(std::unique_ptr<ISystem> system) {
    ISystem* raw = system.get();
    if (auto* s = dynamic_cast<IInitializeSystem*>(raw)) {
        _initialize.push_back(s);
    }
    if (auto* s = dynamic_cast<IExecuteSystem*>(raw)) {
        _execute.push_back(s);
    }
    if (auto* s = dynamic_cast<ICleanupSystem*>(raw)) {
        _cleanup.push_back(s);
    }
    if (auto* s = dynamic_cast<ITearDownSystem*>(raw)) {
        _tearDown.push_back(s);
    }
    _owned.push_back(std::move(system));
    return *this;
}

// Index loops on purpose: members may be added while a pass runs.
void Systems::Initialize() {
    for (std::size_t i = 0; i < _initialize.size(); ++i) {
        _initialize[i]->Initialize();
    }
}

void Systems::Execute() {
    for (std::size_t i = 0; i < _execute.size(); ++i) {
        _execute[i]->Execute();
    }
}

void Systems::Cleanup() {
    for (std::size_t i = 0; i < _cleanup.size(); ++i) {
        _cleanup[i]->Cleanup();
    }
}

void Systems::TearDown() {
    for (std::size_t i = 0; i < _tearDown.size(); ++i) {
        _tearDown[i]->TearDown();
    }
}

// Only members of the execute list are examined.
void Systems::ActivateReactiveSystems() {
    for (std::size_t i = 0; i < _execute.size(); ++i) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(_execute[i])) {
            reactive->Activate();
        }
        if (auto* nested = dynamic_cast<Systems*>(_execute[i])) {
            nested->ActivateReactiveSystems();
        }
    }
}

void Systems::DeactivateReactiveSystems() {
    for (std::size_t i = 0; i < _execute.size(); ++i) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(_execute[i])) {
            reactive->Deactivate();
        }
        if (auto* nested = dynamic_cast<Systems*>(_execute[i])) {
            nested->DeactivateReactiveSystems();
        }
    }
}

// Drops what the collectors have gathered without deactivating them.
void Systems::ClearReactiveSystems() {
    for (std::size_t i = 0; i < _execute.size(); ++i) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(_execute[i])) {
            reactive->Clear();
        }
        if (auto* nested = dynamic_cast<Systems*>(_execute[i])) {
            nested->ClearReactiveSystems();
        }
    }
}

}  // namespace engine
