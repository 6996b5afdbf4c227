#pragma once

#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiPopup.hpp"

class UiButton;
class UiLabel;

// What the data is used for. Having read it once in a run is enough to start without every consent.
class GdprDetailsPoppup : public ModalUiPopup, public IModalDelegate {
public:
    UiLabel* Title = nullptr;
    UiButton* BackButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void AddListeners() override;
    void RemoveListeners() override;
};
