#pragma once

#include "ui/modal/ISwipeBackScreen.hpp"
#include "ui/modal/ModalEntityView.hpp"

class UiScreen;

// A modal view of the Screen stack that slides: it activates its object before a slide that brings it
// in and deactivates it after one that takes it out.
class ModalUiScreen : public ModalEntityView, public ISwipeBackScreen {
public:
    void Show(Callback callback = {}) override;
    void Hide(Callback callback = {}) override;
    void Suspend(Callback callback = {}) override;
    void Resume(Callback callback = {}) override;

    bool CanGoBack() const override;
    // By the linked entity's modal state: the top screen moves out to the right, the one below in from
    // the left.
    void Drag(float x) override;

    UiScreen* uiScreen() const;

private:
    mutable UiScreen* _uiScreen = nullptr;
};
