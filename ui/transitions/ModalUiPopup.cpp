/*
 * Runs two things in sequence for each modal step: the base view's own step and the transition of
 * the UiPopup on the same object. The caller's callback is handed to whichever comes last, so it
 * follows both. Without a UiPopup the base step remains and the callback is still called.
 */
#include "ui/transitions/ModalUiPopup.hpp"

#include "ui/transitions/UiPopup.hpp"

UiPopup* ModalUiPopup::uiPopup() const {
    // A failed lookup is not remembered, so the next call searches again.
    if (_uiPopup == nullptr) {
        _uiPopup = GetComponent<UiPopup>();
    }
    return _uiPopup;
}

void ModalUiPopup::Show(Callback callback) {
    // The callback is kept out of the base call; otherwise it would fire before the popup has
    // finished opening.
    ModalEntityView::Show();
    if (UiPopup* popup = uiPopup()) {
        popup->Show([this, callback = std::move(callback)](UiPopup&) {
            if (callback) {
                callback(*this);
            }
        });
    } else if (callback) {
        callback(*this);
    }
}

void ModalUiPopup::Hide(Callback callback) {
    UiPopup* popup = uiPopup();
    if (popup == nullptr) {
        ModalEntityView::Hide(std::move(callback));
        return;
    }
    // The base step waits for the end of the animation, since deactivating the object first would
    // cut the fade short.
    popup->Hide([this, callback = std::move(callback)](UiPopup&) { ModalEntityView::Hide(callback); });
}

void ModalUiPopup::Suspend(Callback callback) {
    UiPopup* popup = uiPopup();
    if (popup == nullptr) {
        ModalEntityView::Suspend(std::move(callback));
        return;
    }
    popup->Suspend([this, callback = std::move(callback)](UiPopup&) { ModalEntityView::Suspend(callback); });
}

void ModalUiPopup::Resume(Callback callback) {
    // The object has to be active again before its popup can animate.
    ModalEntityView::Resume();
    if (UiPopup* popup = uiPopup()) {
        popup->Resume([this, callback = std::move(callback)](UiPopup&) {
            if (callback) {
                callback(*this);
            }
        });
    } else if (callback) {
        callback(*this);
    }
}
