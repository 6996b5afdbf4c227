#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ecs/EntitySlotList.hpp"
#include "engine/ecs/EntityView.hpp"
#include "engine/ecs/Matcher.hpp"

namespace engine {

class Entity;
class IComponent;
class IGroupObserver;

enum class GroupChange { None, Added, Removed };

// The entities of a context that match one matcher, kept up to date by the context. Membership
// changes never allocate once the group has seen its largest size. Members are retained by the group.
class GroupBase {
public:
    explicit GroupBase(Matcher matcher);
    virtual ~GroupBase();
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;

    const Matcher& matcher() const { return _matcher; }
    int count() const { return static_cast<int>(_members.size()); }
    bool ContainsEntity(const Entity& entity) const;
    const std::vector<Entity*>& rawEntities() const { return _members.entities(); }
    // Changes whenever a member enters or leaves, so a copy of the members taken at one version is
    // still exact while the version stays.
    std::uint64_t version() const { return _version; }
    // The only member, nullptr when empty; more than one is an error.
    Entity* GetSingleEntityBase() const {
        const auto& entities = _members.entities();
        if (entities.size() <= 1) [[likely]] {
            return entities.empty() ? nullptr : entities.front();
        }
        ThrowNotSingle();
    }

    void AddObserver(IGroupObserver* observer);
    void RemoveObserver(IGroupObserver* observer);

    // Used by the context: first every group updates its membership, then each one notifies.
    GroupChange HandleEntitySilently(Entity& entity);
    void Notify(Entity& entity, GroupChange change, int index, IComponent* component);
    void UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* replacement);

    std::string ToString() const { return "Group(" + _matcher.ToString() + ")"; }

private:
    [[noreturn, gnu::cold]] void ThrowNotSingle() const;
    // Tells every observer still subscribed; one that leaves during the walk is skipped from then on.
    template <class TTell>
    void TellObservers(TTell tell);

    Matcher _matcher;
    EntitySlotList _members;
    std::uint64_t _version = 0;
    // An observer that leaves while the group is telling is only blanked, so the walk neither skips
    // the next one nor reads past the end; the blanks are dropped once the outermost walk ends.
    std::vector<IGroupObserver*> _observers;
    int _telling = 0;
    bool _hasBlanks = false;
};

template <class TEntity>
class Group : public GroupBase {
public:
    using GroupBase::GroupBase;

    EntityView<TEntity> GetEntities() const { return EntityView<TEntity>(rawEntities()); }
    // Copies the members so the caller may change them while walking the copy.
    void GetEntities(std::vector<TEntity*>& buffer) const {
        buffer.clear();
        for (Entity* e : rawEntities()) {
            buffer.push_back(static_cast<TEntity*>(e));
        }
    }
    TEntity* GetSingleEntity() const { return static_cast<TEntity*>(GetSingleEntityBase()); }
};

}  // namespace engine
