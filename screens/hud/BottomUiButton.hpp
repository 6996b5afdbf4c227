#pragma once

#include "engine/scene/Behaviour.hpp"

class Contexts;
class UiInGameButton;

// A button of the bottom bar. The bar sets every button up once, when it is made.
class BottomUiButton : public engine::Behaviour {
public:
    UiInGameButton* _button = nullptr;

    virtual void Setup(Contexts& contexts) { _contexts = &contexts; }
    // The element's enabled state and the button's interactable flag, together.
    void SetEnabled(bool isEnabled);

protected:
    Contexts* _contexts = nullptr;
};
