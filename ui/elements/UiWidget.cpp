/*
 * Answers a widget's questions about its element, theme and enabled state.
 */
#include "ui/elements/UiWidget.hpp"

#include "ui/elements/UiElement.hpp"

UiElement* UiWidget::uiElement() const {
    // The flag, not the pointer, marks the lookup as done: a widget without an element does not
    // search again, and one added later goes unnoticed.
    if (!_lookedUp) {
        _uiElement = GetComponent<UiElement>();
        _lookedUp = true;
    }
    return _uiElement;
}

const IThemeConfig* UiWidget::ThemeToApply() const {
    UiElement* element = uiElement();
    return element != nullptr && element->IsThemeable ? element->Theme() : nullptr;
}

bool UiWidget::IsEnabledInHierarchy() const {
    UiElement* element = uiElement();
    return element == nullptr || element->IsEnabledInHierarchy();
}
