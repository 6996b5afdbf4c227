/*
 * Turns the top flag and modal state of the linked entity into transitions of the view. Gaining
 * the flag shows or resumes it, and losing it suspends or hides it. Destruction hides it and
 * passes the cleanup along as the callback, so an override of Hide has to run its callback or the
 * view is not cleaned up.
 */
#include "ui/modal/ModalEntityView.hpp"

#include "model/contexts/Contexts.hpp"

void ModalEntityView::Link(Contexts& contexts, GameEntity* entity) {
    EntityView::Link(contexts, entity);
    entity->AddTopModalListener(this);
    entity->AddTopModalRemovedListener(this);
}

void ModalEntityView::OnTopModal(GameEntity* entity) {
    if (entity->hasModalState() && entity->modalState().Value == ModalState::Resume) {
        Resume();
    } else {
        Show();
    }
}

void ModalEntityView::OnTopModalRemoved(GameEntity* entity) {
    if (entity->hasModalState() && entity->modalState().Value == ModalState::Suspend) {
        // A destroyed entity is left to OnDestroyed, whose Hide carries the cleanup; hiding here
        // as well would start a second one without it.
        Suspend();
    } else if (!entity->isDestroyed()) {
        Hide();
    }
}

void ModalEntityView::OnDestroyed(GameEntity* entity) {
    // Read now and captured by value, because an animated Hide may call back later, when the
    // entity can no longer be relied on.
    const bool pooled = entity->isPooled();
    Hide([pooled](ModalEntityView& view) { view.Cleanup(pooled); });
}

void ModalEntityView::Show(Callback callback) {
    gameObject().SetActive(true);
    if (callback) {
        callback(*this);
    }
}

void ModalEntityView::Resume(Callback callback) {
    gameObject().SetActive(true);
    if (callback) {
        callback(*this);
    }
}

void ModalEntityView::Hide(Callback callback) {
    gameObject().SetActive(false);
    if (callback) {
        callback(*this);
    }
}

void ModalEntityView::Suspend(Callback callback) {
    gameObject().SetActive(false);
    if (callback) {
        callback(*this);
    }
}

void ModalEntityView::OnDestroy() {
    GameEntity* entity = LinkedEntity();
    // The view can go before its entity, which would otherwise keep a pointer to a dead listener.
    if (entity != nullptr && entity->isEnabled()) {
        if (entity->hasTopModalListener()) {
            entity->RemoveTopModalListener(this);
        }
        if (entity->hasTopModalRemovedListener()) {
            entity->RemoveTopModalRemovedListener(this);
        }
    }
    EntityView::OnDestroy();
}
