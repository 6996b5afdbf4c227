#include "engine/ecs/Entity.hpp"

#include <algorithm>

#include "engine/ecs/EcsException.hpp"
#include "engine/ecs/IEntityOwner.hpp"

namespace engine {

namespace {
const std::string kUnknownComponent = "?";
}

Entity::Entity() {
    // Groups, collectors and systems retain entities; a little room up front keeps that allocation-free.
    _owners.reserve(8);
}

Entity::~Entity() = default;

void Entity::Initialize(int slot, int creationIndex, int totalComponents,
                        std::vector<ComponentPool>* componentPools, const ContextInfo* contextInfo,
                        IEntityOwner* owner) {
    _slot = slot;
    _components.clear();
    _components.resize(static_cast<std::size_t>(totalComponents));
    _componentPools = componentPools;
    _contextInfo = contextInfo;
    _owner = owner;
    Reactivate(creationIndex);
}

void Entity::Reactivate(int creationIndex) {
    _creationIndex = creationIndex;
    _isEnabled = true;
}

const std::string& Entity::ComponentName(int index) const {
    if (_contextInfo != nullptr && index >= 0 &&
        static_cast<std::size_t>(index) < _contextInfo->componentNames.size()) {
        return _contextInfo->componentNames[static_cast<std::size_t>(index)];
    }
    return kUnknownComponent;
}

void Entity::ThrowIfNotEnabled(const char* action, int index) const {
    if (!_isEnabled) {
        throw EcsException(std::string("Cannot ") + action + " component '" + ComponentName(index) + "' on " +
                               ToString() + "!",
                           "The entity was destroyed; it must not be changed any more.");
    }
}

void Entity::AddComponent(int index, ComponentPtr component) {
    ThrowIfNotEnabled("add", index);
    if (HasComponent(index)) {
        throw EcsException("Cannot add component '" + ComponentName(index) + "' to " + ToString() + "!",
                           "You should check if an entity already has the component before adding it or use "
                           "entity.Replace" +
                               ComponentName(index) + "().");
    }
    IComponent* raw = component.get();
    _components[static_cast<std::size_t>(index)] = std::move(component);
    ++_componentCount;
    _owner->OnComponentAdded(*this, index, raw);
}

void Entity::RemoveComponent(int index) {
    ThrowIfNotEnabled("remove", index);
    if (!HasComponent(index)) {
        throw EcsException("Cannot remove component '" + ComponentName(index) + "' from " + ToString() + "!",
                           "You should check if an entity has the component before removing it.");
    }
    ReplaceInternal(index, nullptr);
}

void Entity::ReplaceComponent(int index, ComponentPtr component) {
    ThrowIfNotEnabled("replace", index);
    if (HasComponent(index)) {
        ReplaceInternal(index, std::move(component));
    } else if (component) {
        AddComponent(index, std::move(component));
    }
}

void Entity::ReplaceInternal(int index, ComponentPtr replacement) {
    auto& slot = _components[static_cast<std::size_t>(index)];
    ComponentPtr previous = std::move(slot);
    if (replacement) {
        IComponent* raw = replacement.get();
        slot = std::move(replacement);
        _owner->OnComponentReplaced(*this, index, previous.get(), raw);
    } else {
        --_componentCount;
        _owner->OnComponentRemoved(*this, index, previous.get());
    }
    // Returned to the pool only after everyone was told, so listeners may still read the old values.
    if (previous) {
        GetComponentPool(index).push_back(std::move(previous));
    }
}

IComponent* Entity::GetComponent(int index) const {
    if (!HasComponent(index)) {
        throw EcsException("Cannot get component '" + ComponentName(index) + "' from " + ToString() + "!",
                           "You should check if an entity has the component before getting it.");
    }
    return _components[static_cast<std::size_t>(index)].get();
}

bool Entity::HasComponents(const std::vector<int>& indices) const {
    return std::all_of(indices.begin(), indices.end(), [this](int index) { return HasComponent(index); });
}

bool Entity::HasAnyComponent(const std::vector<int>& indices) const {
    return std::any_of(indices.begin(), indices.end(), [this](int index) { return HasComponent(index); });
}

std::vector<int> Entity::GetComponentIndices() const {
    std::vector<int> indices;
    for (int i = 0; i < totalComponents(); ++i) {
        if (HasComponent(i)) {
            indices.push_back(i);
        }
    }
    return indices;
}

void Entity::RemoveAllComponents() {
    for (int i = 0; i < totalComponents() && _componentCount > 0; ++i) {
        if (HasComponent(i)) {
            ReplaceInternal(i, nullptr);
        }
    }
}

ComponentPool& Entity::GetComponentPool(int index) {
    return (*_componentPools)[static_cast<std::size_t>(index)];
}

void Entity::Destroy() {
    if (!_isEnabled) {
        throw EcsException("Cannot destroy " + ToString() + "!", "The entity was already destroyed.");
    }
    _owner->OnDestroyEntity(*this);
}

void Entity::InternalDestroy() {
    _isEnabled = false;
    RemoveAllComponents();
}

bool Entity::IsRetainedBy(const void* owner) const {
    return std::find(_owners.begin(), _owners.end(), owner) != _owners.end();
}

void Entity::Retain(const void* owner) {
    if (IsRetainedBy(owner)) {
        throw EcsException("Entity is already retained by this owner: " + ToString(),
                           "An owner may retain an entity only once.");
    }
    _owners.push_back(owner);
}

void Entity::Release(const void* owner) {
    auto it = std::find(_owners.begin(), _owners.end(), owner);
    if (it == _owners.end()) {
        throw EcsException("Entity is not retained by this owner: " + ToString(),
                           "An owner can only release entities it retains.");
    }
    *it = _owners.back();
    _owners.pop_back();
    if (_owners.empty() && !_isEnabled) {
        _owner->OnEntityReleased(*this);
    }
}

std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(_creationIndex) + "(";
    bool first = true;
    for (int i = 0; i < totalComponents(); ++i) {
        if (HasComponent(i)) {
            if (!first) {
                text += ", ";
            }
            text += ComponentName(i);
            first = false;
        }
    }
    return text + ")";
}

}  // namespace engine
