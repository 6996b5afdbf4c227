/*
 * Owns the life of scene objects and behaviours, from creation through waking, starting and frame
 * calls to destruction. Attach enters a behaviour in the registry and hands it to UpdateLifecycle,
 * which compares the wanted state with the recorded one and runs Awake, OnEnable or OnDisable.
 * RunStarts later calls Start, after which RefreshFrameCalls lets the frame passes reach the
 * behaviour. Destroy only queues; FlushDestroyed carries the requests out. Callbacks may create or
 * destroy anything, so lists are worked off from local copies and objects are held by ObjectRef
 * across calls.
 */
#include "engine/scene/World.hpp"

#include <algorithm>
#include <exception>

#include "engine/scene/Scene.hpp"

namespace engine {

namespace {

// Rounds of destruction per frame: objects destroyed from OnDestroy go in the next round.
constexpr int kMaxDestructionRounds = 16;

}  // namespace

World::World()
    : _templates(*this),
      _routines(std::make_unique<RoutineScheduler>(_time)),
      _scenes(std::make_unique<SceneManager>(*this)) {}

World::~World() {
    // No callbacks here: whatever the behaviours point at may already be gone.
    _routines->Clear();
    _scenes.reset();
    // Taken from the back one at a time, so that an extension goes before those added ahead of it.
    while (!_extensions.empty()) {
        _extensions.pop_back();
    }
}

World::PassGuard::~PassGuard() {
    // Compact moves entries and renumbers them, so it waits until the outermost pass has ended;
    // until then removed behaviours stay behind as null slots.
    if (--_world._passDepth == 0 && _world._registryHasHoles) {
        _world.Compact();
    }
}

World::BuildScope::BuildScope(World& world) : _world(world) {
    ++_world._buildDepth;
}

World::BuildScope::~BuildScope() {
    if (std::uncaught_exceptions() > 0) {
        // Unwinding: no callbacks now; what waits wakes when the next build finishes.
        --_world._buildDepth;
        return;
    }
    _world.EndBuild();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    Scene& scene = parent != nullptr ? parent->scene() : _scenes->GetActiveScene();
    return Adopt(std::make_unique<GameObject>(*this, std::move(name), GameObject::Key{}), parent, scene);
}

GameObject& World::CreateObject(std::string name, Scene& scene) {
    return Adopt(std::make_unique<GameObject>(*this, std::move(name), GameObject::Key{}), nullptr, scene);
}

// Moves ownership into the parent's child list or, without a parent, the scene's root list. The
// plain reference is taken first because the unique_ptr is empty after the move.
GameObject& World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene) {
    GameObject& adopted = *object;
    adopted._scene = &scene;
    adopted._parent = parent;
    adopted._activeInHierarchy = parent == nullptr || parent->_activeInHierarchy;
    if (parent != nullptr) {
        parent->_children.push_back(std::move(object));
    } else {
        scene._roots.push_back(std::move(object));
    }
    return adopted;
}

void World::Attach(GameObject& object, std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *behaviour;
    attached._gameObject = &object;
    // Indices only grow and new entries go to the back, so each kind's member list stays sorted by
    // creation index, as the binary search in Unregister requires.
    attached._creationIndex = _nextCreationIndex++;
    attached._registryIndex = _behaviours.size();
    _behaviours.push_back(&attached);
    // Runs parallel to _behaviours: slot i of both belongs to the same behaviour, so they must
    // grow, shrink and shift together.
    _frameCallFlags.push_back(0);
    ++_behaviourCount;
    for (const auto& kind : _kinds) {
        if (void* typed = kind->cast(attached)) {
            kind->members.push_back({&attached, typed, attached._creationIndex});
        }
    }
    object._components.push_back(std::move(behaviour));
    ++object._componentsVersion;
    // Comes last because it may run Awake and OnEnable, which can look up the new component or
    // destroy it; the behaviour is not touched afterwards.
    UpdateLifecycle(attached);
}

// Empties the behaviour's slots instead of erasing them, so that positions stay put for a running
// pass. The final index of -1 converts to the largest size_t and fails the range check, which
// makes a second call harmless.
void World::Unregister(Behaviour& behaviour) {
    const std::size_t index = behaviour._registryIndex;
    if (index < _behaviours.size() && _behaviours[index] == &behaviour) {
        _behaviours[index] = nullptr;
        _frameCallFlags[index] = 0;
        _registryHasHoles = true;
        --_behaviourCount;
        for (const auto& kind : _kinds) {
            auto& members = kind->members;
            // Emptied entries keep their creation index, so the order still holds. With entries 3,
            // 7 and 9, emptying 7 leaves the search for 9 working.
            auto it = std::lower_bound(members.begin(), members.end(), behaviour._creationIndex,
                                       [](const KindEntry& entry, std::uint64_t creationIndex) {
                                           return entry.creationIndex < creationIndex;
                                       });
            if (it != members.end() && it->behaviour == &behaviour) {
                it->behaviour = nullptr;
                kind->hasHoles = true;
                _registryHasHoles = true;
            }
        }
    }
    behaviour._registryIndex = static_cast<std::size_t>(-1);
}

// Shifts survivors forward in place; kept never passes i, so no unread slot is overwritten. [A,
// null, C] becomes [A, C] with C renumbered from 2 to 1. The relative order is kept, and with it
// the sorting by creation index.
void World::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        if (Behaviour* behaviour = _behaviours[i]) {
            behaviour->_registryIndex = kept;
            _frameCallFlags[kept] = _frameCallFlags[i];
            _behaviours[kept++] = behaviour;
        }
    }
    _behaviours.resize(kept);
    _frameCallFlags.resize(kept);
    for (const auto& kind : _kinds) {
        if (kind->hasHoles) {
            std::erase_if(kind->members, [](const KindEntry& entry) { return entry.behaviour == nullptr; });
            kind->hasHoles = false;
        }
    }
    _registryHasHoles = false;
}

World::KindRegistry& World::AddKind(std::type_index type, void* (*cast)(Behaviour&)) const {
    auto kind = std::make_unique<KindRegistry>(KindRegistry{type, cast, {}, false});
    // Catches up with behaviours attached before this kind was first asked for; Attach adds the
    // later ones. The registry is in creation order, so the new list starts out sorted.
    for (Behaviour* behaviour : _behaviours) {
        if (behaviour != nullptr) {
            if (void* typed = cast(*behaviour)) {
                kind->members.push_back({behaviour, typed, behaviour->_creationIndex});
            }
        }
    }
    _kinds.push_back(std::move(kind));
    return *_kinds.back();
}

// Brings a behaviour in line with its enabled flag and its object's active state; calling it again
// without a change runs no callback. Awake needs just an active object, so a disabled behaviour
// still gets it, whereas OnEnable needs both.
void World::UpdateLifecycle(Behaviour& behaviour) {
    GameObject& object = *behaviour._gameObject;
    if (behaviour._destroying || object._destroying) {
        return;
    }
    // An inactive object stops its behaviours' routines; merely disabling a behaviour does not.
    if (!object._activeInHierarchy) {
        _routines->StopOwnedBy(behaviour);
    }
    if (object._activeInHierarchy && !behaviour._awoken) {
        if (_buildDepth > 0) {
            // The flag keeps a behaviour from entering the list twice when its state changes
            // several times during one build.
            if (!behaviour._awakePending) {
                behaviour._awakePending = true;
                _pendingAwake.emplace_back(&behaviour);
            }
            return;
        }
        behaviour._awoken = true;
        behaviour._awakePending = false;
        // Awake may destroy its own behaviour; the reference then turns null and the function
        // leaves without touching freed memory.
        ObjectRef<Behaviour> self(&behaviour);
        behaviour._startQueued = true;
        _pendingStart.push_back(self);
        behaviour.Awake();
        if (!self) {
            return;
        }
    }
    // Worked out after Awake, which may have changed the enabled flag, the active state or the
    // destruction flags. If a nested call already applied the change, the comparison below ends
    // this one.
    const bool live = behaviour._awoken && behaviour._enabled && object._activeInHierarchy &&
                      !behaviour._destroying && !object._destroying;
    if (live == behaviour._live) {
        return;
    }
    // Set before the callback, so that a callback that flips the state again is seen as a change.
    behaviour._live = live;
    RefreshFrameCalls(behaviour);
    if (live && !behaviour._started && !behaviour._startQueued) {
        // Left the start list while disabled: back in line for the next start pass.
        behaviour._startQueued = true;
        _pendingStart.emplace_back(&behaviour);
    }
    if (live) {
        behaviour.OnEnable();
    } else {
        behaviour.OnDisable();
    }
}

void World::EndBuild() {
    // Inner builds only lower the depth, so a tree assembled from several templates wakes together
    // when the outermost build ends.
    if (--_buildDepth > 0) {
        return;
    }
    while (!_pendingAwake.empty()) {
        // Taken into a local list because an Awake may run a build of its own, which appends to
        // the member and drains it.
        auto pending = std::move(_pendingAwake);
        _pendingAwake.clear();
        for (const auto& ref : pending) {
            if (Behaviour* behaviour = ref.get()) {
                // Cleared first, so that a behaviour whose object has turned inactive meanwhile
                // can be queued again by a later build.
                behaviour->_awakePending = false;
                UpdateLifecycle(*behaviour);
            }
        }
    }
}

void World::Destroy(GameObject& object) {
    if (object._markedForDestruction || object._destroying) {
        return;
    }
    // The mark makes repeated requests before the flush count once.
    object._markedForDestruction = true;
    _pendingDestruction.push_back({ObjectRef<GameObject>(&object), {}});
}

void World::Destroy(Behaviour& behaviour) {
    if (behaviour._markedForDestruction || behaviour._destroying) {
        return;
    }
    behaviour._markedForDestruction = true;
    _pendingDestruction.push_back({{}, ObjectRef<Behaviour>(&behaviour)});
}

// Lists the behaviours of the whole subtree, an object's own before its children's. Flagging the
// objects up front makes UpdateLifecycle and nested DestroyImmediate calls on them return at once
// while callbacks run.
void World::CollectDestroying(GameObject& object, std::vector<ObjectRef<Behaviour>>& behaviours) {
    object._destroying = true;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        behaviours.emplace_back(&object.component(i));
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        CollectDestroying(object.child(i), behaviours);
    }
}

void World::DestroyImmediate(GameObject& object) {
    if (object._destroying) {
        return;
    }
    ObjectRef<GameObject> self(&object);
    std::vector<ObjectRef<Behaviour>> behaviours;
    CollectDestroying(object, behaviours);

    // This first pass disables the whole subtree before the second sends any OnDestroy, so an
    // OnDestroy finds its collected neighbours already disabled.
    for (const auto& ref : behaviours) {
        if (Behaviour* behaviour = ref.get()) {
            _routines->StopOwnedBy(*behaviour);
            if (behaviour->_live) {
                behaviour->_live = false;
                RefreshFrameCalls(*behaviour);
                behaviour->OnDisable();
            }
        }
    }
    for (const auto& ref : behaviours) {
        Behaviour* behaviour = ref.get();
        if (behaviour == nullptr || behaviour->_destroying) {
            continue;
        }
        behaviour->_destroying = true;
        // Stopped a second time because OnDisable, or another behaviour's callback, may have
        // started new routines since the first pass.
        _routines->StopOwnedBy(*behaviour);
        if (behaviour->_awoken) {
            behaviour->OnDestroy();
        }
    }
    if (!self) {
        return;  // a callback destroyed an ancestor, which freed this object with it
    }
    auto& siblings = object.Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&object](const auto& sibling) { return sibling.get() == &object; });
    if (it == siblings.end()) {
        return;
    }
    // Taken out of the list before it is freed, so that destructors run while the sibling list is
    // whole again.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
}

void World::DestroyImmediate(Behaviour& behaviour) {
    if (behaviour._destroying || behaviour._gameObject->_destroying) {
        return;
    }
    DestroyBehaviourNow(behaviour);
}

void World::DestroyBehaviourNow(Behaviour& behaviour) {
    ObjectRef<Behaviour> self(&behaviour);
    _routines->StopOwnedBy(behaviour);
    if (behaviour._live) {
        behaviour._live = false;
        RefreshFrameCalls(behaviour);
        behaviour.OnDisable();
        // OnDisable may itself have destroyed this behaviour or begun to; going on would send
        // OnDestroy twice or use freed memory.
        if (!self || behaviour._destroying) {
            return;
        }
    }
    behaviour._destroying = true;
    if (behaviour._awoken) {
        behaviour.OnDestroy();
    }
    if (!self) {
        return;
    }
    auto& components = behaviour._gameObject->_components;
    auto it = std::find_if(components.begin(), components.end(),
                           [&behaviour](const auto& component) { return component.get() == &behaviour; });
    if (it == components.end()) {
        return;
    }
    std::unique_ptr<Behaviour> owned = std::move(*it);
    components.erase(it);
    ++behaviour._gameObject->_componentsVersion;
    owned.reset();
}

void World::FlushDestroyed() {
    // The limit stops callbacks that keep destroying new objects from hanging the frame. In a
    // chain of 20 objects, each destroyed from the OnDestroy of the one before, 16 go now and the
    // 17th stays queued for the next call.
    for (int round = 0; round < kMaxDestructionRounds && !_pendingDestruction.empty(); ++round) {
        // The list being worked off is the local one; the member collects the next round. The two
        // buffers trade places, so neither allocates once both have grown.
        std::vector<PendingDestruction> pending = std::move(_spareDestruction);
        pending.swap(_pendingDestruction);
        for (const auto& entry : pending) {
            if (GameObject* object = entry.object.get()) {
                DestroyImmediate(*object);
            } else if (Behaviour* behaviour = entry.behaviour.get()) {
                DestroyImmediate(*behaviour);
            }
        }
        pending.clear();
        _spareDestruction = std::move(pending);
    }
    _scenes->ReleaseUnloaded();
    if (_passDepth == 0 && _registryHasHoles) {
        Compact();
    }
}

void World::DestroyAll() {
    // Roots are gathered before any is destroyed, since destroying one erases it from the very
    // list being walked. The references skip roots that an earlier callback has already removed.
    std::vector<ObjectRef<GameObject>> roots;
    for (const auto* list : {&_scenes->_scenes, &_scenes->_unloaded}) {
        for (const auto& scene : *list) {
            for (const auto& root : scene->_roots) {
                roots.emplace_back(root.get());
            }
        }
    }
    for (const auto& ref : roots) {
        if (GameObject* root = ref.get()) {
            DestroyImmediate(*root);
        }
    }
    _pendingDestruction.clear();
    _scenes->ReleaseUnloaded();
    if (_passDepth == 0 && _registryHasHoles) {
        Compact();
    }
}

void World::RunStarts() {
    if (_pendingStart.empty()) {
        return;
    }
    // As in FlushDestroyed: what waits is worked off from a local list while the member refills in the
    // order things happen (those that a Start made or enabled), trading buffers.
    std::vector<ObjectRef<Behaviour>> pending = std::move(_spareStart);
    pending.swap(_pendingStart);
    for (const auto& ref : pending) {
        Behaviour* behaviour = ref.get();
        if (behaviour == nullptr) {
            continue;
        }
        // Cleared even when the behaviour is skipped below; otherwise UpdateLifecycle would take
        // it for queued and never line it up again.
        behaviour->_startQueued = false;
        // One still disabled or inactive leaves the list and joins it again when it is enabled, so that
        // pooled objects waiting inactive cost nothing per frame.
        if (behaviour->_started || behaviour->_destroying || !behaviour->_live) {
            continue;
        }
        // Set before Start, so that a Start that disables and re-enables its own behaviour does
        // not queue it a second time.
        behaviour->_started = true;
        RefreshFrameCalls(*behaviour);
        behaviour->Start();
    }
    pending.clear();
    _spareStart = std::move(pending);
}

// Publishes the behaviour's call mask while it is both live and started, and 0 otherwise. It must
// run after each change of _live or _started, or the flags the frame passes rely on go out of
// date.
void World::RefreshFrameCalls(Behaviour& behaviour) {
    const std::size_t index = behaviour._registryIndex;
    if (index < _behaviours.size() && _behaviours[index] == &behaviour) {
        _frameCallFlags[index] = behaviour._live && behaviour._started ? behaviour._frameCalls : 0;
    }
}

void World::RunFixedUpdate() {
    ForEachCalled(Behaviour::kCallFixedUpdate, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void World::RunUpdate() {
    ForEachCalled(Behaviour::kCallUpdate, [](Behaviour& behaviour) { behaviour.Update(); });
}

void World::RunLateUpdate() {
    ForEachCalled(Behaviour::kCallLateUpdate, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void World::SendApplicationPause(bool paused) {
    ForEachLive([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    ForEachLive([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace engine
