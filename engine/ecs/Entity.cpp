/*
 * Keeps an entity's components as cells in its context's columns and mirrors their presence in a
 * bit mask and a count. Adding, replacing and removing bring these up to date before calling the
 * owner, so a listener sees the new state. Removal and replacement share ReplaceInternal, which
 * pools the old component last. Initialize has to come before any component change, since it sets
 * the pointers the other methods follow. Destruction empties the entity, but the owner is told it
 * is released only when the last retainer lets go.
 */
#include "engine/ecs/Entity.hpp"

#include <algorithm>
#include <bit>

#include "engine/ecs/EcsException.hpp"
#include "engine/ecs/IEntityOwner.hpp"

namespace engine {

namespace {
const std::string kUnknownComponent = "?";
}

Entity::Entity() = default;

Entity::~Entity() = default;

void Entity::Initialize(int slot, int creationIndex, int totalComponents,
                        ComponentColumns::Cell* const* columns, std::vector<ComponentPool>* componentPools,
                        const ContextInfo* contextInfo, IEntityOwner* owner) {
    _slot = slot;
    _totalComponents = totalComponents;
    _columns = columns;
    // Rounded up to whole 64-bit words, which make_unique zeroes: 64 components take one word, 65
    // take two.
    _mask = std::make_unique<std::uint64_t[]>((static_cast<std::size_t>(totalComponents) + 63U) / 64U);
    _componentCount = 0;
    _componentPools = componentPools;
    _contextInfo = contextInfo;
    _owner = owner;
    Reactivate(creationIndex);
}

// Mask, count and pointers stay as they are, so a reused entity must already be empty. A creation
// index unlike the last one is what makes older EntityRef handles read as dead.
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

void Entity::ThrowNotEnabled(const char* action, int index) const {
    throw EcsException(
        std::string("Cannot ") + action + " component '" + ComponentName(index) + "' on " + ToString() + "!",
        "The entity was destroyed; it must not be changed any more.");
}

void Entity::ThrowMissing(int index) const {
    throw EcsException("Cannot get component '" + ComponentName(index) + "' from " + ToString() + "!",
                       "You should check if an entity has the component before getting it.");
}

// Index 70, for example, is bit 6 of word 1: 70 >> 6 is 1 and 70 & 63 is 6.
void Entity::Mark(int index, bool present) {
    const auto bit = static_cast<unsigned>(index);
    const std::uint64_t flag = std::uint64_t{1} << (bit & 63U);
    if (present) {
        _mask[bit >> 6U] |= flag;
    } else {
        _mask[bit >> 6U] &= ~flag;
    }
}

void Entity::AddComponent(int index, ComponentPtr component) {
    if (!_isEnabled) {
        ThrowNotEnabled("add", index);
    }
    if (HasComponent(index)) {
        throw EcsException("Cannot add component '" + ComponentName(index) + "' to " + ToString() + "!",
                           "You should check if an entity already has the component before adding it or use "
                           "entity.Replace" +
                               ComponentName(index) + "().");
    }
    if (!component) {
        return;  // nothing to hold; an empty cell is an absent component
    }
    // The address is taken first because component is given up to Pack, yet the owner still has to
    // be told of it.
    IComponent* raw = component.get();
    Cell(index) = ComponentColumns::Pack(std::move(component));
    Mark(index, true);
    ++_componentCount;
    _owner->OnComponentAdded(*this, index, raw);
}

void Entity::RemoveComponent(int index) {
    if (!_isEnabled) {
        ThrowNotEnabled("remove", index);
    }
    if (!HasComponent(index)) {
        throw EcsException("Cannot remove component '" + ComponentName(index) + "' from " + ToString() + "!",
                           "You should check if an entity has the component before removing it.");
    }
    ReplaceInternal(index, nullptr);
}

// An empty component removes a present one and does nothing when there is none, but a disabled
// entity throws in either case.
void Entity::ReplaceComponent(int index, ComponentPtr component) {
    if (!_isEnabled) {
        ThrowNotEnabled("replace", index);
    }
    if (HasComponent(index)) {
        ReplaceInternal(index, std::move(component));
    } else if (component) {
        AddComponent(index, std::move(component));
    }
}

// Skips the enabled check, so InternalDestroy can empty an entity that is already disabled. The
// component must be present: removal lowers the count without looking.
void Entity::ReplaceInternal(int index, ComponentPtr replacement) {
    ComponentColumns::Cell& cell = Cell(index);
    ComponentPtr previous = ComponentColumns::Unpack(cell);
    if (replacement) {
        IComponent* raw = replacement.get();
        cell = ComponentColumns::Pack(std::move(replacement));
        _owner->OnComponentReplaced(*this, index, previous.get(), raw);
    } else {
        cell = 0;
        Mark(index, false);
        --_componentCount;
        _owner->OnComponentRemoved(*this, index, previous.get());
    }
    // Returned to the pool only after everyone was told, so listeners may still read the old values.
    if (previous) {
        GetComponentPool(index).push_back(std::move(previous));
    }
}

// True for an empty list, whereas HasAnyComponent is false for one; Matcher tests for empty lists
// before calling either.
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
    const auto words = (static_cast<std::size_t>(_totalComponents) + 63U) / 64U;
    for (std::size_t word = 0; word < words && _componentCount > 0; ++word) {
        // Re-read after every removal: an observer may have changed the entity meanwhile.
        while (_mask[word] != 0) {
            // The lowest set bit is the next component to go, so they leave in ascending order
            // unless a listener interferes.
            const auto bit = static_cast<int>(std::countr_zero(_mask[word]));
            ReplaceInternal(static_cast<int>(word * 64U) + bit, nullptr);
        }
    }
}

// Leaves the work to the owner. The flag falls only in InternalDestroy, and from then on a second
// call throws.
void Entity::Destroy() {
    if (!_isEnabled) {
        throw EcsException("Cannot destroy " + ToString() + "!", "The entity was already destroyed.");
    }
    _owner->OnDestroyEntity(*this);
}

void Entity::InternalDestroy() {
    // Disabled first, so that a listener told of the removals cannot put components back:
    // AddComponent throws from here on.
    _isEnabled = false;
    RemoveAllComponents();
}

bool Entity::IsRetainedBy(const void* owner) const {
    return _owners.Contains(owner);
}

void Entity::Retain(const void* owner) {
    if (!_owners.Insert(owner)) {
        throw EcsException("Entity is already retained by this owner: " + ToString(),
                           "An owner may retain an entity only once.");
    }
}

void Entity::Release(const void* owner) {
    if (!_owners.Erase(owner)) {
        throw EcsException("Entity is not retained by this owner: " + ToString(),
                           "An owner can only release entities it retains.");
    }
    // An enabled entity may well have no retainers; only a destroyed one is reported, by the
    // Release that drops the last.
    if (_owners.count() == 0 && !_isEnabled) {
        _owner->OnEntityReleased(*this);
    }
}

// Creation index 3 with two unnamed components gives Entity_3(?, ?), and with no components
// Entity_3().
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
