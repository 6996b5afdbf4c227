/*
 * Connects a component to the world of its game object: switching it, running its routines and
 * leaving the world all pass through _gameObject. That pointer may be null, and most operations
 * then do nothing or refuse.
 */
#include "engine/scene/Behaviour.hpp"

#include <spdlog/fmt/fmt.h>

#include "engine/log/Logger.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    _lifetime.End();
    if (_gameObject != nullptr) {
        _gameObject->world().Unregister(*this);
    }
}

// Needs an attached behaviour, as world() does: the pointer is not checked.
Transform& Behaviour::transform() const {
    return _gameObject->transform();
}

World& Behaviour::world() const {
    return _gameObject->world();
}

void Behaviour::enabled(bool value) {
    if (_enabled == value) {
        return;
    }
    // Stored before the world is told, so that the lifecycle update sees the new value.
    _enabled = value;
    if (_gameObject != nullptr) {
        _gameObject->world().UpdateLifecycle(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // A refused start gives an empty handle and drops the routine.
    if (!CanStartRoutine()) {
        return {};
    }
    return Scheduler().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (_gameObject != nullptr) {
        Scheduler().Stop(handle);
    }
}

void Behaviour::StopAllRoutines() {
    if (_gameObject != nullptr) {
        Scheduler().StopOwnedBy(*this);
    }
}

// The base versions run when a class does not override them, and each takes itself off the
// per-frame calls at its first run. An override that calls its base version is taken off as well.
void Behaviour::FixedUpdate() {
    StopFrameCall(kCallFixedUpdate);
}

void Behaviour::Update() {
    StopFrameCall(kCallUpdate);
}

void Behaviour::LateUpdate() {
    StopFrameCall(kCallLateUpdate);
}

void Behaviour::StopFrameCall(std::uint8_t call) {
    // Clears the given bits alone: 0b111 with call 0b010 leaves 0b101.
    _frameCalls = static_cast<std::uint8_t>(_frameCalls & ~call);
    if (_gameObject != nullptr) {
        _gameObject->world().RefreshFrameCalls(*this);
    }
}

RoutineScheduler& Behaviour::Scheduler() const {
    return _gameObject->world().routines();
}

bool Behaviour::CanStartRoutine() const {
    // The null test comes first because the later ones read through the pointer.
    if (_gameObject == nullptr || _destroying || _gameObject->_destroying ||
        !_gameObject->activeInHierarchy()) {
        Logger::Get("Behaviour")
            .Warn(fmt::format("not starting a routine on '{}': the object is inactive or being destroyed",
                              _gameObject != nullptr ? _gameObject->name() : std::string("(unattached)")));
        return false;
    }
    return true;
}

}  // namespace engine
