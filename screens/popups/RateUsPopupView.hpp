#pragma once

#include "screens/popups/EmojiPopupView.hpp"

class UiButton;

// Asks for a store rating. Accepting or declining ends the prompt for good; later keeps it due.
class RateUsPopupView : public EmojiPopupView {
public:
    static constexpr const char* AssetName = "RateUsPopup";

    UiButton* AcceptButton = nullptr;
    UiButton* LaterButton = nullptr;
    UiButton* DeclineButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void AddListeners() override;
    void RemoveListeners() override;
};
