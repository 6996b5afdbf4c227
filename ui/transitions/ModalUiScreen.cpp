/*
 * Puts a UiScreen behind the modal view interface and the swipe-back interface. Show and Resume
 * run the base step and then the slide; Hide and Suspend run the slide and leave the base step to
 * its completion. The swipe methods forward to the same screen, with Drag adding the linked
 * entity's modal state.
 */
#include "ui/transitions/ModalUiScreen.hpp"

#include "model/game/GameEntity.hpp"
#include "ui/transitions/UiScreen.hpp"

UiScreen* ModalUiScreen::uiScreen() const {
    // The pointer is kept after the first successful lookup; until then each call searches again.
    if (_uiScreen == nullptr) {
        _uiScreen = GetComponent<UiScreen>();
    }
    return _uiScreen;
}

void ModalUiScreen::Show(Callback callback) {
    ModalEntityView::Show();
    if (UiScreen* screen = uiScreen()) {
        screen->Show([this, callback = std::move(callback)](UiScreen&) {
            if (callback) {
                callback(*this);
            }
        });
    } else if (callback) {
        // With no slide to wait for, the view counts as shown at once.
        callback(*this);
    }
}

void ModalUiScreen::Hide(Callback callback) {
    UiScreen* screen = uiScreen();
    if (screen == nullptr) {
        ModalEntityView::Hide(std::move(callback));
        return;
    }
    // The base Hide receives the callback, so the caller is told only after the slide and the base
    // step. The captured callback is const inside this lambda and is therefore copied.
    screen->Hide([this, callback = std::move(callback)](UiScreen&) { ModalEntityView::Hide(callback); });
}

void ModalUiScreen::Suspend(Callback callback) {
    UiScreen* screen = uiScreen();
    if (screen == nullptr) {
        ModalEntityView::Suspend(std::move(callback));
        return;
    }
    screen->Suspend(
        [this, callback = std::move(callback)](UiScreen&) { ModalEntityView::Suspend(callback); });
}

void ModalUiScreen::Resume(Callback callback) {
    ModalEntityView::Resume();
    if (UiScreen* screen = uiScreen()) {
        screen->Resume([this, callback = std::move(callback)](UiScreen&) {
            if (callback) {
                callback(*this);
            }
        });
    } else if (callback) {
        callback(*this);
    }
}

bool ModalUiScreen::CanGoBack() const {
    UiScreen* screen = uiScreen();
    // A view without a UiScreen refuses to go back.
    return screen != nullptr && screen->CanGoBack();
}

void ModalUiScreen::Drag(float x) {
    UiScreen* screen = uiScreen();
    GameEntity* entity = LinkedEntity();
    // The modal state decides which way the screen moves, so a drag is ignored while the view has
    // no linked entity or that entity has no state.
    if (screen != nullptr && entity != nullptr && entity->hasModalState()) {
        screen->Drag(x, entity->modalState().Value);
    }
}
