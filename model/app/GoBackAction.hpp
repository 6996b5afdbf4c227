#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Behaviour.hpp"

// What a back action does for its view: close the view, or swallow the back key.
enum class GoBackKind { GoBack = 0, BlockGoBack = 1 };

// One entry of the back-action list. Its identity is its owner and its kind, so the view that added
// an entry removes exactly that entry without keeping it. It holds its owner weakly: once the owner is
// gone, running the entry does nothing (the entry still swallows the back key until it is removed).
class GoBackAction {
public:
    GoBackAction(const engine::Behaviour& owner, GoBackKind kind, std::function<void()> run)
        : _owner(&owner), _ownerToken(owner.AliveToken()), _kind(kind), _run(std::move(run)) {}

    GoBackKind kind() const { return _kind; }
    bool ownerAlive() const { return !_ownerToken.expired(); }

    void operator()() const {
        if (ownerAlive() && _run) {
            _run();
        }
    }

    // Same owner (by its lifetime token, so a new object at a freed address never matches) and kind.
    friend bool operator==(const GoBackAction& a, const GoBackAction& b) {
        return a._owner == b._owner && a._kind == b._kind && !a._ownerToken.owner_before(b._ownerToken) &&
               !b._ownerToken.owner_before(a._ownerToken);
    }

private:
    const engine::Behaviour* _owner;
    std::weak_ptr<const void> _ownerToken;
    GoBackKind _kind;
    std::function<void()> _run;
};
