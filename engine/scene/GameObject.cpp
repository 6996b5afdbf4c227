/*
 * Keeps the scene tree consistent while objects are moved, reordered, searched and switched on or
 * off. Each object sits in exactly one owning list, its parent's children or its scene's roots,
 * and Siblings picks that list from the current parent. Changes of activity or parent end in
 * RefreshActive, which first updates the cached flags down the tree and only then lets the world
 * run lifecycle work on the affected behaviours. Adding components and creating children is passed
 * on to the world.
 */
#include "engine/scene/GameObject.hpp"

#include <algorithm>

#include <spdlog/fmt/fmt.h>
#include <glm/common.hpp>

#include "engine/log/Logger.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/World.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name, Key)
    : _world(world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    // Ending the token first makes every ObjectRef to this object read null while its behaviours
    // and children are being torn down.
    _lifetime.End();
    // Behaviours first, so that none of them outlives the children it may point at.
    _components.clear();
    _children.clear();
}

void GameObject::layer(int value) {
    _layer = std::clamp(value, 0, 31);
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) {
        return;
    }
    _activeSelf = value;
    // An object under destruction records the flag but triggers no further lifecycle work.
    if (_destroying) {
        return;
    }
    RefreshActive();
}

GameObject& GameObject::CreateChild(std::string name) {
    return _world.CreateObject(std::move(name), this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // IsChildOf counts the object itself, so this one test rejects both self-parenting and cycles.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Logger::Get("GameObject")
            .Warn(fmt::format("cannot parent '{}' under '{}', which is itself or one of its descendants",
                              _name, parent->name()));
        return;
    }
    // World values are read while the object still hangs under its old parent, so they can be
    // restored after the move.
    const glm::vec3 worldPosition = _transform.position();
    const glm::quat worldRotation = _transform.rotation();
    const glm::vec3 worldScale = _transform.lossyScale();

    // Siblings depends on _parent, so the old list has to be fetched before _parent changes.
    auto& from = Siblings();
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& sibling) { return sibling.get() == this; });
    // Ownership is taken out before the erase; erasing a slot that still held the pointer would
    // delete this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    // An object that becomes a root stays in its current scene.
    Scene& targetScene = parent != nullptr ? parent->scene() : *_scene;
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(std::move(owned));
    } else {
        targetScene._roots.push_back(std::move(owned));
    }
    if (&targetScene != _scene) {
        AssignScene(targetScene);
    }
    _transform.MarkWorldDirty();
    if (worldPositionStays) {
        // World scale 6 under a parent scale of 2 gives local scale 3; an axis where the parent's
        // scale is zero is divided by 1 instead.
        const glm::vec3 parentScale = parent != nullptr ? parent->transform().lossyScale() : glm::vec3(1.0f);
        const glm::vec3 safeScale = glm::vec3(parentScale.x != 0.0f ? parentScale.x : 1.0f,
                                              parentScale.y != 0.0f ? parentScale.y : 1.0f,
                                              parentScale.z != 0.0f ? parentScale.z : 1.0f);
        _transform.rotation(worldRotation);
        _transform.position(worldPosition);
        _transform.localScale(worldScale / safeScale);
    }

    if (_destroying) {
        return;
    }
    RefreshActive();
}

int GameObject::siblingIndex() const {
    const auto& siblings = const_cast<GameObject*>(this)->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = siblingIndex();
    if (target == current) {
        return;
    }
    auto from = siblings.begin() + current;
    auto to = siblings.begin() + target;
    // With A B C D, moving D to index 1 gives A D B C, and moving A to index 2 gives B C A D; the
    // others keep their order.
    if (target < current) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

// Takes the first match at each level and never backtracks: if two children share a name, only the
// first one's subtree is searched.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are skipped, so "a//b" finds the same object as "a/b".
        if (name.empty()) {
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    // A path without any name, such as "" or "/", yields nullptr rather than this object.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    _world.Attach(*this, std::move(component));
}

// For a root, _scene must already be set.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

void GameObject::RefreshActive() {
    // Collecting before any callback runs keeps callbacks from altering the child and component
    // lists during the walk.
    std::vector<ObjectRef<Behaviour>> changed;
    PropagateActive(changed);
    // Weak references: a lifecycle callback may destroy a behaviour collected after its own.
    for (const auto& ref : changed) {
        if (Behaviour* behaviour = ref.get()) {
            _world.UpdateLifecycle(*behaviour);
        }
    }
}

void GameObject::PropagateActive(std::vector<ObjectRef<Behaviour>>& changed) {
    const bool parentActive = _parent == nullptr || _parent->_activeInHierarchy;
    const bool active = parentActive && _activeSelf;
    if (active == _activeInHierarchy) {
        return;  // the children see no change either
    }
    // Set before the recursion because each child reads its parent's cached flag.
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        changed.emplace_back(component.get());
    }
    for (const auto& child : _children) {
        child->PropagateActive(changed);
    }
}

void GameObject::AssignScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) {
        child->AssignScene(scene);
    }
}

}  // namespace engine
