/*
 * Turns a drag on this area into movement of the modal view around it and of the view below that
 * on the Screen stack. OnBeginDrag notes the start and wakes the lower view, OnDrag gives both the
 * same progress, and OnEndDrag closes the screen or puts both back. Each step asks CanGoBack again
 * and stops if it refuses.
 */
#include "ui/modal/BackAreaView.hpp"

#include "engine/canvas/Image.hpp"
#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "ui/modal/BackSwipe.hpp"
#include "ui/modal/ISwipeBackScreen.hpp"
#include "ui/modal/ModalEntityView.hpp"

namespace {

// Answers nullptr both for a missing view and for one that cannot be swiped, so callers may pass
// an empty reference's pointer.
ISwipeBackScreen* Swipeable(ModalEntityView* view) {
    return dynamic_cast<ISwipeBackScreen*>(view);
}

}  // namespace

void BackAreaView::Awake() {
    _modalUiScreen = GetComponentInParent<ModalEntityView>(true);
    if (auto* image = GetComponent<engine::Image>()) {
        image->alpha(0.0f);
    }
}

bool BackAreaView::CanGoBack() const {
    ISwipeBackScreen* screen = Swipeable(_modalUiScreen.get());
    return screen != nullptr && screen->CanGoBack();
}

float BackAreaView::ScreenWidth() const {
    return static_cast<float>(world().screen().width());
}

void BackAreaView::OnBeginDrag(engine::PointerEventData& eventData) {
    _startPosition = eventData.position;
    // Cleared before the early returns, so that a refused drag cannot move the view found by an
    // earlier one.
    _previousUiScreen.reset();
    if (!CanGoBack()) {
        return;
    }
    AppEntity* stack = ContextsExtensions::GetEntityWithModalStack(_contexts->app(), ModalCategory::Screen);
    if (stack == nullptr) {
        return;
    }
    const auto& list = stack->modalStack().Value;
    if (list.size() > 1) {
        // The top of the stack is at the back, so the view below is second from the end: index 1
        // of three entries.
        GameEntity* below = list[list.size() - 2];
        if (below->hasView()) {
            _previousUiScreen = dynamic_cast<ModalEntityView*>(below->view().Value);
        }
        if (ModalEntityView* previous = _previousUiScreen.get()) {
            // A suspended view may be inactive and has to be active to be seen moving in.
            previous->gameObject().SetActive(true);
        }
    }
}

void BackAreaView::OnDrag(engine::PointerEventData& eventData) {
    if (!CanGoBack()) {
        return;
    }
    const float progress = BackSwipe::Progress(_startPosition.x, eventData.position.x, ScreenWidth());
    // The pointer needs no check, because CanGoBack is true only when this cast succeeds.
    Swipeable(_modalUiScreen.get())->Drag(progress);
    if (ISwipeBackScreen* previous = Swipeable(_previousUiScreen.get())) {
        previous->Drag(progress);
    }
}

void BackAreaView::OnEndDrag(engine::PointerEventData& eventData) {
    if (!CanGoBack()) {
        return;
    }
    ModalEntityView* screen = _modalUiScreen.get();
    if (BackSwipe::Commits(eventData.delta.x, eventData.position.x, ScreenWidth())) {
        if (GameEntity* entity = screen->LinkedEntity()) {
            // Marking the entity is all that happens here; leaving the stack and hiding follow
            // from the destroyed state.
            entity->isDestroyed(true);
        }
    } else {
        screen->Resume();
        if (ModalEntityView* previous = _previousUiScreen.get()) {
            previous->Suspend();
        }
    }
    _previousUiScreen.reset();
}
