/*
 * Keeps a group's member list in step with its matcher and tells observers about the changes. A
 * change of membership takes two steps: HandleEntitySilently updates the list and returns what
 * happened, then Notify carries that result to the observers. The group retains an entity in the
 * first step when it enters but releases it in the second when it leaves, so a Removed result must
 * reach Notify or the entity stays retained. UpdateEntity reports a replaced component and leaves
 * members and version alone.
 */
#include "engine/ecs/Group.hpp"

#include <algorithm>
#include <utility>

#include "engine/ecs/EcsException.hpp"
#include "engine/ecs/Entity.hpp"
#include "engine/ecs/IGroupObserver.hpp"

namespace engine {

GroupBase::GroupBase(Matcher matcher) : _matcher(std::move(matcher)) {}

GroupBase::~GroupBase() = default;

bool GroupBase::ContainsEntity(const Entity& entity) const {
    return _members.Contains(entity);
}

void GroupBase::ThrowNotSingle() const {
    const auto& entities = _members.entities();
    throw EcsException("Cannot get the single entity from " + ToString() + "! Group contains " +
                           std::to_string(entities.size()) + " entities.",
                       "Make sure a group will always have at most one entity when using GetSingleEntity().");
}

// Duplicates are not filtered: an observer added twice is told twice, and RemoveObserver takes out
// one entry per call.
void GroupBase::AddObserver(IGroupObserver* observer) {
    _observers.push_back(observer);
}

void GroupBase::RemoveObserver(IGroupObserver* observer) {
    auto it = std::find(_observers.begin(), _observers.end(), observer);
    if (it == _observers.end()) {
        return;
    }
    if (_telling > 0) {
        *it = nullptr;
        _hasBlanks = true;
    } else {
        _observers.erase(it);
    }
}

template <class TTell>
void GroupBase::TellObservers(TTell tell) {
    ++_telling;
    // By position: an observer added while being told is told as well.
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        if (IGroupObserver* observer = _observers[i]) {
            tell(*observer);
        }
    }
    // A nested walk ends with _telling at 1 and leaves the blanks in place, since erasing them
    // would shift entries under the outer walk's index.
    if (--_telling == 0 && _hasBlanks) {
        std::erase(_observers, nullptr);
        _hasBlanks = false;
    }
}

GroupChange GroupBase::HandleEntitySilently(Entity& entity) {
    // Insert and Erase do not test membership themselves; inserting a member again would list it
    // twice.
    bool contains = ContainsEntity(entity);
    if (_matcher.Matches(entity)) {
        if (!contains) {
            _members.Insert(entity);
            ++_version;
            entity.Retain(this);
            return GroupChange::Added;
        }
    } else if (contains) {
        _members.Erase(entity);
        ++_version;
        return GroupChange::Removed;
    }
    return GroupChange::None;
}

void GroupBase::Notify(Entity& entity, GroupChange change, int index, IComponent* component) {
    if (change == GroupChange::Added) {
        TellObservers(
            [&](IGroupObserver& observer) { observer.OnEntityAdded(*this, entity, index, component); });
    } else if (change == GroupChange::Removed) {
        TellObservers(
            [&](IGroupObserver& observer) { observer.OnEntityRemoved(*this, entity, index, component); });
    }
    // Released only after the observers had their chance to retain it.
    if (change == GroupChange::Removed) {
        entity.Release(this);
    }
}

void GroupBase::UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* replacement) {
    if (!ContainsEntity(entity)) {
        return;
    }
    // Three full walks instead of one, so the removal has gone round before the first observer
    // hears of the addition.
    TellObservers(
        [&](IGroupObserver& observer) { observer.OnEntityRemoved(*this, entity, index, previous); });
    TellObservers(
        [&](IGroupObserver& observer) { observer.OnEntityAdded(*this, entity, index, replacement); });
    TellObservers([&](IGroupObserver& observer) {
        observer.OnEntityUpdated(*this, entity, index, previous, replacement);
    });
}

}  // namespace engine
