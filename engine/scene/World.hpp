#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/IFixedStepSimulation.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Random.hpp"
#include "engine/scene/RoutineScheduler.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/Templates.hpp"
#include "engine/scene/Time.hpp"

namespace engine {

// Everything a running game's scene lives in: the loaded scenes with their objects and behaviours, the
// time, the screen, the templates, the routines and world-wide services such as physics and input
// (extensions). The frame loop (Frame) drives it. Destroying the world frees everything without
// callbacks; call DestroyAll first for an orderly end with OnDisable and OnDestroy.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    Screen& screen() { return _screen; }
    const Screen& screen() const { return _screen; }
    Random& random() { return _random; }
    SceneManager& scenes() { return *_scenes; }
    const SceneManager& scenes() const { return *_scenes; }
    Templates& templates() { return _templates; }
    RoutineScheduler& routines() { return *_routines; }

    // A new active object under parent, or at the root of the active scene (or the given scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& CreateObject(std::string name, Scene& scene);

    // Marks for destruction at the end of the frame; the object keeps working until then.
    void Destroy(GameObject& object);
    void Destroy(Behaviour& behaviour);
    // Destroys now: OnDisable, then OnDestroy over the whole tree, then frees it. For tests and tools;
    // game code uses Destroy.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Behaviour& behaviour);
    // Destroys what was marked; the frame calls it after LateUpdate.
    void FlushDestroyed();
    // Destroys every object of every scene now, with callbacks.
    void DestroyAll();

private:
    // A behaviour the Find functions may answer: alive, on a loaded scene, and active unless asked.
    static bool IsFindable(const Behaviour* behaviour, bool includeInactive) {
        return behaviour != nullptr && !behaviour->_destroying &&
               (includeInactive || behaviour->gameObject().activeInHierarchy()) &&
               // an object of an unloaded scene goes at the end of the frame
               behaviour->gameObject().scene().isLoaded();
    }

public:
    // Behaviours of type T on objects of the loaded scenes that are active in the hierarchy (or all with
    // includeInactive), in creation order; those being destroyed are never included.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Behaviour* behaviour : _behaviours) {
            if (!IsFindable(behaviour, includeInactive)) {
                continue;
            }
            if (auto* match = dynamic_cast<T*>(behaviour)) {
                found.push_back(match);
            }
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Behaviour* behaviour : _behaviours) {
            if (!IsFindable(behaviour, includeInactive)) {
                continue;
            }
            if (auto* match = dynamic_cast<T*>(behaviour)) {
                return match;
            }
        }
        return nullptr;
    }
    // Behaviours alive in the world.
    std::size_t behaviourCount() const { return _behaviourCount; }

    // While a scope is open, Awake and OnEnable of newly built objects wait until the outermost scope
    // closes, so that a tree wakes only once it is complete (templates and scenes use it; so can loaders).
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& _world;
    };

    // A world-wide service of type T, made on first use as T(World&) and kept for the world's life
    // (e.g. PhysicsWorld::Of, Input::Of).
    template <class T>
    T& Extension() {
        if (T* existing = FindExtension<T>()) {
            return *existing;
        }
        auto made = std::make_unique<T>(*this);
        T& result = *made;
        _extensions.push_back(
            ExtensionSlot{std::type_index(typeid(T)), ExtensionPtr(made.release(), &Delete<T>)});
        return result;
    }
    template <class T>
    T* FindExtension() const {
        for (const auto& slot : _extensions) {
            if (slot.type == std::type_index(typeid(T))) {
                return static_cast<T*>(slot.object.get());
            }
        }
        return nullptr;
    }

    IFixedStepSimulation* simulation() const { return _simulation; }
    void simulation(IFixedStepSimulation* value) { _simulation = value; }

private:
    friend class Behaviour;
    friend class Frame;
    friend class GameObject;
    friend class SceneManager;

    using ExtensionPtr = std::unique_ptr<void, void (*)(void*)>;
    struct ExtensionSlot {
        std::type_index type;
        ExtensionPtr object;
    };
    template <class T>
    static void Delete(void* object) {
        delete static_cast<T*>(object);
    }

    struct PendingDestruction {
        ObjectRef<GameObject> object;
        ObjectRef<Behaviour> behaviour;
    };

    // Keeps the behaviour registry from being compacted while a pass walks it.
    class PassGuard {
    public:
        explicit PassGuard(World& world) : _world(world) { ++_world._passDepth; }
        ~PassGuard();
        PassGuard(const PassGuard&) = delete;
        PassGuard& operator=(const PassGuard&) = delete;

    private:
        World& _world;
    };

    GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene);
    void Attach(GameObject& object, std::unique_ptr<Behaviour> behaviour);
    void Unregister(Behaviour& behaviour);
    // Brings a behaviour's callbacks in line with its state: Awake once active, OnEnable / OnDisable when
    // enabled-and-active changes, routines stopped when its object goes inactive.
    void UpdateLifecycle(Behaviour& behaviour);
    void EndBuild();
    void DestroyBehaviourNow(Behaviour& behaviour);
    static void CollectDestroying(GameObject& object, std::vector<ObjectRef<Behaviour>>& behaviours);

    // Frame passes.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    template <class F>
    void ForEachLive(F&& call) {
        PassGuard guard(*this);
        for (std::size_t i = 0; i < _behaviours.size(); ++i) {
            Behaviour* behaviour = _behaviours[i];
            if (behaviour != nullptr && behaviour->_live) {
                call(*behaviour);
            }
        }
    }
    void Compact();

    // Declared first so that they outlive the scenes, whose behaviours unregister as they are freed.
    std::vector<Behaviour*> _behaviours;
    std::size_t _behaviourCount = 0;
    bool _registryHasHoles = false;
    int _passDepth = 0;
    std::uint64_t _nextCreationIndex = 1;
    int _buildDepth = 0;
    std::vector<ObjectRef<Behaviour>> _pendingAwake;
    std::vector<ObjectRef<Behaviour>> _pendingStart;
    std::vector<PendingDestruction> _pendingDestruction;

    Time _time;
    Screen _screen;
    Random _random;
    Templates _templates;
    IFixedStepSimulation* _simulation = nullptr;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<ExtensionSlot> _extensions;
};

}  // namespace engine
