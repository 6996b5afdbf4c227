#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Lifetime.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/RoutineHandle.hpp"
#include "engine/scene/RoutineScheduler.hpp"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

// Base of everything attached to a scene object: scripts, colliders, rigid bodies, cameras, splines.
// A behaviour is made by GameObject::AddComponent and owned by its object; it has no object while its
// constructor runs, so set-up that needs the object belongs in Awake.
//
// Callbacks, as the frame delivers them:
//  - Awake: once, when the object is first active in the hierarchy (for templates and scenes, once the
//    whole tree is built). Called even when the behaviour is disabled.
//  - OnEnable / OnDisable: whenever the behaviour becomes, or stops being, enabled on an active object.
//  - Start: once, before the first FixedUpdate or Update after the behaviour became enabled.
//  - FixedUpdate, Update, LateUpdate: every fixed step / frame while enabled, in creation order.
//  - OnTriggerEnter: when one of the object's colliders starts overlapping another (after all FixedUpdates).
//  - OnApplicationPause, OnApplicationQuit: from the window or a test, while enabled.
//  - OnDestroy: once, when the behaviour or its object is destroyed, if Awake ran.
class Behaviour {
public:
    Behaviour();
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return _enabled; }
    void enabled(bool value);
    // Enabled on an object that is active in the hierarchy, and awake.
    bool isActiveAndEnabled() const { return _live; }
    // Order in which behaviours were added across the world; callbacks run in this order.
    std::uint64_t creationIndex() const { return _creationIndex; }
    bool isMarkedForDestruction() const { return _markedForDestruction; }

    // Expires when the behaviour is destroyed (on its own or with its object).
    std::weak_ptr<const void> AliveToken() const { return _lifetime.Token(); }

    // Lookups on the own object (and its parents or children).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines owned by this behaviour stop when it is destroyed or its object becomes inactive.
    // Starting one on an inactive object logs a warning and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Routine> &&
             std::is_invocable_r_v<Routine, std::decay_t<F>&>) RoutineHandle StartRoutine(F&& factory) {
        if (!CanStartRoutine()) {
            return {};
        }
        return Scheduler().Start(std::forward<F>(factory), this);
    }
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The frame callbacks' own bodies tell the world that this kind does not use them, so that the
    // frame passes skip it from then on: an override must not call these.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class PhysicsWorld;

    RoutineScheduler& Scheduler() const;
    bool CanStartRoutine() const;
    void StopFrameCall(std::uint8_t call);

    static constexpr std::uint8_t kCallFixedUpdate = 1;
    static constexpr std::uint8_t kCallUpdate = 2;
    static constexpr std::uint8_t kCallLateUpdate = 4;

    GameObject* _gameObject = nullptr;
    Lifetime _lifetime;
    std::uint64_t _creationIndex = 0;
    std::size_t _registryIndex = static_cast<std::size_t>(-1);
    bool _enabled = true;
    bool _awoken = false;
    bool _awakePending = false;
    bool _live = false;  // OnEnable delivered and OnDisable not yet
    bool _started = false;
    bool _startQueued = false;  // waits in the world's start list
    std::uint8_t _frameCalls = kCallFixedUpdate | kCallUpdate | kCallLateUpdate;  // those it overrides
    bool _markedForDestruction = false;
    bool _destroying = false;
};

}  // namespace engine

// The lookup templates need the complete scene object.
#include "engine/scene/GameObject.hpp"  // IWYU pragma: export
