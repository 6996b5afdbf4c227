#pragma once

#include "engine/scene/Behaviour.hpp"

class OnPointerClickHandler;
class UiLabel;

// Opens the link of a label's text that the pointer clicks. Links go only through the platform's
// opener, which refuses every address outside its allow list.
class UiLabelLink : public engine::Behaviour {
public:
    OnPointerClickHandler* ClickHandler = nullptr;
    UiLabel* Label = nullptr;
    // The link's visible text is the address; otherwise its id is.
    bool UseTextAsLink = false;

    void OnLinkClick();

protected:
    void Awake() override;
    void OnDestroy() override;
};
