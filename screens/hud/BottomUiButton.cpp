/*
 * Tolerates missing parts: without a button the call does nothing, without an element just the
 * flag is set.
 */
#include "screens/hud/BottomUiButton.hpp"

#include "ui/buttons/UiInGameButton.hpp"
#include "ui/elements/UiElement.hpp"

void BottomUiButton::SetEnabled(bool isEnabled) {
    if (_button == nullptr) {
        return;
    }
    if (UiElement* element = _button->uiElement()) {
        element->IsEnabled(isEnabled);
    }
    _button->IsInteractable = isEnabled;
}
