#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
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
    // includeInactive), in creation order; those being destroyed are never included. The world keeps a
    // registry of each kind asked for, filled by one sweep on the first question and kept up as behaviours
    // come and go, so that no later question casts every behaviour of the world.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        FindObjectsOfType(found, includeInactive);
        return found;
    }
    // The same into the caller's buffer (cleared first), which then allocates nothing once it is large
    // enough.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        ForEachObjectOfType<T>([&found](T& match) { found.push_back(&match); }, includeInactive);
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        KindRegistry& kind = Kind<T>();
        for (const KindEntry& entry : kind.members) {
            if (IsFindable(entry.behaviour, includeInactive)) {
                return static_cast<T*>(entry.typed);
            }
        }
        return nullptr;
    }
    // Calls visit(T&) (or visit(T&, Behaviour&), for a kind that is an interface) for each behaviour
    // FindObjectsOfType would answer, in the same order. Behaviours added meanwhile are visited too; those
    // destroyed meanwhile are skipped.
    template <class T, class F>
    void ForEachObjectOfType(F&& visit, bool includeInactive = false) const {
        KindRegistry& kind = Kind<T>();
        PassGuard guard(const_cast<World&>(*this));
        for (std::size_t i = 0; i < kind.members.size(); ++i) {
            const KindEntry& entry = kind.members[i];
            if (IsFindable(entry.behaviour, includeInactive)) {
                if constexpr (std::is_invocable_v<F&, T&, Behaviour&>) {
                    visit(*static_cast<T*>(entry.typed), *entry.behaviour);
                } else {
                    visit(*static_cast<T*>(entry.typed));
                }
            }
        }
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

    // The behaviours of one kind (a class or an interface), in creation order. A destroyed member
    // leaves a hole until no pass walks the registries; holes keep their creation index so the list stays
    // sorted by it.
    struct KindEntry {
        Behaviour* behaviour;
        void* typed;  // the behaviour as the kind, which for an interface is another address
        std::uint64_t creationIndex;
    };
    struct KindRegistry {
        std::type_index type;
        void* (*cast)(Behaviour&);
        std::vector<KindEntry> members;
        bool hasHoles = false;
    };
    template <class T>
    static void* CastTo(Behaviour& behaviour) {
        return static_cast<void*>(dynamic_cast<T*>(&behaviour));
    }
    // The registries are a cache of what the behaviours are, so asking a const world may still make one.
    template <class T>
    KindRegistry& Kind() const {
        const std::type_index type(typeid(T));
        for (const auto& kind : _kinds) {
            if (kind->type == type) {
                return *kind;
            }
        }
        return AddKind(type, &CastTo<T>);
    }
    KindRegistry& AddKind(std::type_index type, void* (*cast)(Behaviour&)) const;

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
    // The frame pass of one callback: live, started behaviours whose kind overrides it, in creation
    // order, read from a dense byte per behaviour instead of from every behaviour.
    template <class F>
    void ForEachCalled(std::uint8_t frameCall, F&& call) {
        PassGuard guard(*this);
        // Most behaviours use none of the frame callbacks: eight flags at a time are skipped at once.
        const std::uint64_t mask = frameCall * 0x0101010101010101ull;
        for (std::size_t i = 0; i < _behaviours.size();) {
            if (i + 8 <= _behaviours.size()) {
                std::uint64_t word;
                std::memcpy(&word, _frameCallFlags.data() + i, sizeof word);
                if ((word & mask) == 0) {
                    i += 8;
                    continue;
                }
            }
            if ((_frameCallFlags[i] & frameCall) != 0) {
                call(*_behaviours[i]);
            }
            ++i;
        }
    }
    void RefreshFrameCalls(Behaviour& behaviour);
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
    std::vector<std::uint8_t> _frameCallFlags;  // beside _behaviours: which frame callbacks to deliver
    mutable std::vector<std::unique_ptr<KindRegistry>> _kinds;
    std::size_t _behaviourCount = 0;
    bool _registryHasHoles = false;
    int _passDepth = 0;
    std::uint64_t _nextCreationIndex = 1;
    int _buildDepth = 0;
    std::vector<ObjectRef<Behaviour>> _pendingAwake;
    std::vector<ObjectRef<Behaviour>> _pendingStart;
    std::vector<ObjectRef<Behaviour>> _spareStart;
    std::vector<PendingDestruction> _pendingDestruction;
    std::vector<PendingDestruction> _spareDestruction;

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
