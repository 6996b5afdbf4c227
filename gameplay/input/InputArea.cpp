/*
 * Mirrors the pointer's enter and exit into the Input context's allow flag, remembering the last
 * answer so that disabling withdraws only a permission still given.
 */
#include "gameplay/input/InputArea.hpp"

#include "model/contexts/Contexts.hpp"

void InputArea::OnPointerEnter(engine::PointerEventData& eventData) {
    Allow(true);
}

void InputArea::OnPointerExit(engine::PointerEventData& eventData) {
    Allow(false);
}

void InputArea::OnDisable() {
    if (_allowing) {
        Allow(false);
    }
}

void InputArea::Allow(bool allowed) {
    _allowing = allowed;
    _contexts.input().isAllowInput(allowed);
}
