/*
 * Collects child elements in a static buffer that keeps its capacity between calls.
 */
#include "ui/elements/UiElementExtension.hpp"

#include "engine/scene/GameObject.hpp"
#include "ui/elements/UiElement.hpp"

std::vector<UiElement*>& UiElementExtension::ChildBuffer() {
    static std::vector<UiElement*> buffer;
    return buffer;
}

std::vector<UiElement*> UiElementExtension::GetTopLevelChildren(const engine::GameObject& parent) {
    std::vector<UiElement*>& buffer = ChildBuffer();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (UiElement* element = parent.child(i).GetComponent<UiElement>()) {
            buffer.push_back(element);
        }
    }
    // The caller gets its own copy, so it can loop over it while callbacks lead to another call
    // here.
    std::vector<UiElement*> result = buffer;
    buffer.clear();
    return result;
}
