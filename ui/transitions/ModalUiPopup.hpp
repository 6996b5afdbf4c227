#pragma once

#include "ui/modal/ModalEntityView.hpp"

class UiPopup;

// A modal view of the Popup stack that fades and scales; it activates its object before a transition
// that brings it in and deactivates it after one that takes it out.
class ModalUiPopup : public ModalEntityView {
public:
    void Show(Callback callback = {}) override;
    void Hide(Callback callback = {}) override;
    void Suspend(Callback callback = {}) override;
    void Resume(Callback callback = {}) override;

    UiPopup* uiPopup() const;

private:
    mutable UiPopup* _uiPopup = nullptr;
};
