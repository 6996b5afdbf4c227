/*
 * Runs sphere physics in fixed steps and answers overlap queries. Simulate moves the bodies, finds
 * all overlapping pairs, compares them with the pairs of the step before and reports only the new
 * ones to the behaviours on both sides. Colliders and bodies are held as weak references sorted by
 * creation index, and contacts as pairs of such indices, so results do not depend on memory
 * addresses. Callbacks may enable, disable or destroy objects, which is why references are checked
 * again around every delivery.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <iterator>

#include <spdlog/fmt/fmt.h>
#include <glm/geometric.hpp>

#include "engine/log/Logger.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {

bool IsLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Keeps the list sorted and free of duplicates. Dead references go first because the search
// dereferences each entry it visits. Inserting index 7 into 2, 5, 9 puts it before 9; inserting 5
// again changes nothing.
template <class T>
void InsertByCreation(std::vector<ObjectRef<T>>& list, T& item) {
    std::erase_if(list, [](const ObjectRef<T>& ref) { return !ref.alive(); });
    auto it = std::lower_bound(
        list.begin(), list.end(), item.creationIndex(),
        [](const ObjectRef<T>& ref, auto index) { return ref.get()->creationIndex() < index; });
    if (it != list.end() && it->get() == &item) {
        return;
    }
    list.insert(it, ObjectRef<T>(&item));
}

template <class T>
void RemoveItem(std::vector<ObjectRef<T>>& list, const T& item) {
    std::erase_if(list, [&item](const ObjectRef<T>& ref) { return !ref.alive() || ref.get() == &item; });
}

}  // namespace

// Snapshot of one collider for the contact search. Position, radius and the walk up to a rigid
// body are read once per collider instead of once per pair.
struct PhysicsWorld::Candidate {
    Collider* collider = nullptr;
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    std::uint64_t index = 0;
    int layer = 0;
    bool trigger = false;
    bool hasBody = false;
};

PhysicsWorld& PhysicsWorld::Of(World& world) {
    return world.Extension<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(World& world) : _world(world) {
    _layerNames[0] = "Default";
    _layerNames[1] = "TransparentFX";
    _layerNames[2] = "Ignore Raycast";
    _layerNames[4] = "Water";
    _layerNames[5] = "UI";
    if (_world.simulation() != nullptr) {
        Logger::Get("PhysicsWorld").Warn(fmt::format("replacing the world's fixed-step simulation"));
    }
    // The world now steps this object, so the address must stay valid until the destructor takes
    // it back.
    _world.simulation(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Another simulation may have been installed since; that one must stay in place.
    if (_world.simulation() == this) {
        _world.simulation(nullptr);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        Logger::Get("PhysicsWorld")
            .Warn(fmt::format("layers {} and {} are not both in 0..31", layerA, layerB));
        return;
    }
    const auto bitA = std::uint32_t{1} << layerA;
    const auto bitB = std::uint32_t{1} << layerB;
    if (ignore) {
        // Both rows are written so that a lookup gives the same answer in either order. For layers
        // 4 and 5, row 4 gets bit 5 and row 5 gets bit 4. Equal layers set one bit in their own
        // row.
        _ignoredLayers[static_cast<std::size_t>(layerA)] |= bitB;
        _ignoredLayers[static_cast<std::size_t>(layerB)] |= bitA;
    } else {
        _ignoredLayers[static_cast<std::size_t>(layerA)] &= ~bitB;
        _ignoredLayers[static_cast<std::size_t>(layerB)] &= ~bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        // An object on a layer outside the range is thus never filtered out by the contact search.
        return false;
    }
    return (_ignoredLayers[static_cast<std::size_t>(layerA)] & (std::uint32_t{1} << layerB)) != 0;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    if (!IsLayer(layer)) {
        Logger::Get("PhysicsWorld")
            .Warn(fmt::format("layer {} is not in 0..31; name '{}' ignored", layer, name));
        return;
    }
    _layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    // Unnamed layers store an empty string, so without this check an empty name would match the
    // first of them. When two layers share a name, the lowest one wins.
    if (name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < _layerNames.size(); ++i) {
        if (_layerNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The view points into the stored name, so renaming that layer can invalidate it. Unnamed and
// out-of-range layers both give an empty view.
std::string_view PhysicsWorld::LayerToName(int layer) const {
    return IsLayer(layer) ? std::string_view(_layerNames[static_cast<std::size_t>(layer)])
                          : std::string_view();
}

LayerMask PhysicsWorld::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (std::string_view name : names) {
        // An unknown name becomes layer -1, whose mask is empty, so it leaves the result as it
        // was.
        mask = mask | LayerMask::FromLayer(NameToLayer(name));
    }
    return mask;
}

// Tests every registered collider against its current position, without the sweep used for
// contacts. The pointers returned do not keep the colliders alive.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                   bool includeTriggers) const {
    std::vector<Collider*> found;
    for (const auto& ref : _colliders) {
        Collider* collider = ref.get();
        if (collider == nullptr || !collider->isActiveAndEnabled() || !mask.Contains(collider->layer())) {
            continue;
        }
        if (!includeTriggers && collider->isTrigger()) {
            continue;
        }
        const glm::vec3 offset = collider->worldCenter() - center;
        const float reach = collider->worldRadius() + radius;
        // Strict, as in Collider::Overlaps: a sphere that merely touches is not found.
        if (glm::dot(offset, offset) < reach * reach) {
            found.push_back(collider);
        }
    }
    return found;
}

bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                               bool includeTriggers) const {
    return !OverlapSphere(center, radius, mask, includeTriggers).empty();
}

void PhysicsWorld::Add(Collider& collider) {
    InsertByCreation(_colliders, collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    RemoveItem(_colliders, collider);
    const std::uint64_t index = collider.creationIndex();
    // Erasing keeps the remaining contacts sorted, which the next comparison relies on. The list
    // of new pairs is left alone, because this can run from a callback while Simulate walks it.
    std::erase_if(_contacts, [index](const Contact& contact) {
        return contact.first == index || contact.second == index;
    });
}

void PhysicsWorld::Add(Rigidbody& body) {
    InsertByCreation(_bodies, body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    RemoveItem(_bodies, body);
}

void PhysicsWorld::Simulate(float fixedDeltaTime) {
    // Colliders freed without being disabled (a world torn down silently) must not confuse the lookups.
    std::erase_if(_colliders, [](const ObjectRef<Collider>& ref) { return !ref.alive(); });
    std::erase_if(_bodies, [](const ObjectRef<Rigidbody>& ref) { return !ref.alive(); });
    Integrate(fixedDeltaTime);

    // The step's lists trade places with the kept ones, so that a step allocates nothing once they grew.
    _found.clear();
    FindContacts(_found);
    _started.clear();
    // Both inputs must be sorted. With (1,2) kept and (1,2), (1,5) found, only (1,5) is new.
    std::set_difference(_found.begin(), _found.end(), _contacts.begin(), _contacts.end(),
                        std::back_inserter(_started));
    // Swapped before the callbacks, so that a collider disabled in one is removed from the current
    // contacts. Pairs that ended are gone from the list and will report again when they next
    // overlap.
    _contacts.swap(_found);

    // Contacts hold indices rather than pointers, so a collider is looked up again at its turn and
    // one that was removed gives nullptr.
    auto find = [this](std::uint64_t index) -> Collider* {
        auto it = std::lower_bound(_colliders.begin(), _colliders.end(), index,
                                   [](const ObjectRef<Collider>& ref, std::uint64_t value) {
                                       const Collider* collider = ref.get();
                                       return collider != nullptr && collider->creationIndex() < value;
                                   });
        if (it == _colliders.end()) {
            return nullptr;
        }
        Collider* collider = it->get();
        return collider != nullptr && collider->creationIndex() == index ? collider : nullptr;
    };
    // Callbacks cannot step the physics again, so the list holds still while they run.
    for (const Contact& contact : _started) {
        Collider* first = find(contact.first);
        Collider* second = find(contact.second);
        if (first == nullptr || second == nullptr || !first->isActiveAndEnabled() ||
            !second->isActiveAndEnabled()) {
            continue;  // disabled or destroyed by an earlier contact of this step
        }
        // The first delivery may destroy either collider, so the raw pointers are not used after
        // it. The second delivery asks only that both are still alive.
        ObjectRef<Collider> firstRef(first);
        ObjectRef<Collider> secondRef(second);
        Deliver(*first, *second);
        if (firstRef && secondRef) {
            Deliver(*secondRef.get(), *firstRef.get());
        }
    }
}

void PhysicsWorld::Integrate(float deltaTime) {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        Rigidbody* body = _bodies[i].get();
        // Kinematic bodies are left where they are; gravity and velocity move only the others.
        if (body != nullptr && body->isActiveAndEnabled() && !body->isKinematic()) {
            body->Integrate(deltaTime, _gravity);
        }
    }
}

// Fills the list with each overlapping pair once, sorted by index.
void PhysicsWorld::FindContacts(std::vector<Contact>& found) {
    std::vector<Candidate>& candidates = _candidates;
    candidates.clear();
    for (const auto& ref : _colliders) {
        Collider* collider = ref.get();
        if (collider == nullptr || !collider->isActiveAndEnabled()) {
            continue;
        }
        candidates.push_back(Candidate{collider, collider->worldCenter(), collider->worldRadius(),
                                       collider->creationIndex(), collider->layer(), collider->isTrigger(),
                                       collider->attachedRigidbody() != nullptr});
    }
    // Sweep along x: only spheres whose x extents meet can overlap.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        const float minA = a.center.x - a.radius;
        const float minB = b.center.x - b.radius;
        // Equal left edges fall back to the creation index, so the order is fully determined.
        return minA != minB ? minA < minB : a.index < b.index;
    });
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& a = candidates[i];
        const float maxX = a.center.x + a.radius;
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            const Candidate& b = candidates[j];
            if (b.center.x - b.radius > maxX) {
                // Later candidates start at least as far right, so none of them can reach a
                // either. If a spans -1 to 1 and b starts at 2, the search for a ends here.
                break;
            }
            // The cheap exclusions come before the distance test: two solids, two colliders
            // without a body, or layers that ignore each other.
            if ((!a.trigger && !b.trigger) || (!a.hasBody && !b.hasBody) ||
                GetIgnoreLayerCollision(a.layer, b.layer)) {
                continue;
            }
            const glm::vec3 offset = a.center - b.center;
            const float reach = a.radius + b.radius;
            if (glm::dot(offset, offset) < reach * reach) {
                // The sweep may meet index 7 before 3; the pair is stored as (3,7) either way, so
                // it matches the one kept from the last step.
                found.push_back(Contact{std::min(a.index, b.index), std::max(a.index, b.index)});
            }
        }
    }
    // Pairs come out in order of x, while the comparison in Simulate and the delivery order need
    // them by index.
    std::sort(found.begin(), found.end());
}

// Calls OnTriggerEnter for one side of a pair. The receivers are listed before the first call, so
// components added by a callback are not told about this contact.
void PhysicsWorld::Deliver(Collider& self, Collider& other) {
    // The two deliveries of a pair run one after the other, never inside each other.
    std::vector<ObjectRef<Behaviour>>& receivers = _receivers;
    receivers.clear();
    GameObject& object = self.gameObject();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        receivers.emplace_back(&object.component(i));
    }
    // A body on the collider's own object is skipped here, since its components are already listed
    // and would be called twice.
    if (Rigidbody* body = self.attachedRigidbody(); body != nullptr && &body->gameObject() != &object) {
        GameObject& bodyObject = body->gameObject();
        for (std::size_t i = 0; i < bodyObject.componentCount(); ++i) {
            receivers.emplace_back(&bodyObject.component(i));
        }
    }
    ObjectRef<Collider> otherRef(&other);
    for (const auto& ref : receivers) {
        Behaviour* receiver = ref.get();
        Collider* touched = otherRef.get();
        // An earlier receiver destroyed the other collider, so there is nothing left to pass on.
        if (touched == nullptr) {
            return;
        }
        // Checked at its turn, so a behaviour destroyed or disabled by an earlier receiver is
        // passed over.
        if (receiver != nullptr && receiver->isActiveAndEnabled()) {
            receiver->OnTriggerEnter(*touched);
        }
    }
}

}  // namespace engine
