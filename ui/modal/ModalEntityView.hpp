#pragma once

#include <functional>

#include "model/game/GameListeners.hpp"
#include "shell/views/EntityView.hpp"

// The base of every screen and popup view: turns the decisions of the modal stack into show, hide,
// suspend and resume transitions. The base transitions only activate or deactivate the view's object;
// the animated ones override them. A destroyed view is hidden first and cleaned up (destroyed or
// returned to its pool) only once the hide has ended.
class ModalEntityView : public EntityView, public ITopModalListener, public ITopModalRemovedListener {
public:
    using Callback = std::function<void(ModalEntityView&)>;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;
    void OnTopModal(GameEntity* entity) override;
    void OnTopModalRemoved(GameEntity* entity) override;

    virtual void Show(Callback callback = {});
    virtual void Hide(Callback callback = {});
    virtual void Suspend(Callback callback = {});
    virtual void Resume(Callback callback = {});

protected:
    void OnDestroy() override;
};
