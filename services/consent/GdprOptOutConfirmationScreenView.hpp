#pragma once

#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiScreen.hpp"

class UiButton;

// Asks once more before an opt-out is kept: confirm settles the question, go back reopens the choice.
class GdprOptOutConfirmationScreenView : public ModalUiScreen, public IModalDelegate {
public:
    UiButton* GoBackButton = nullptr;
    UiButton* ConfirmButton = nullptr;

    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroyed(GameEntity* entity) override;

private:
    void GoBack();
    void Confirm();

    // Set once the screen leaves through one of its buttons; any other way out must not leave the
    // start-up waiting.
    bool _answered = false;
};
