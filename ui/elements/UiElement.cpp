/*
 * Holds the enabled flag and theme for a widget and passes changes on to the delegate found on the
 * same object. Enabled changes travel one level down, while IsEnabledInHierarchy works out the
 * combined state by walking up. Theme changes arrive through a listener entity that exists between
 * OnEnable and OnDisable, and its presence also decides whether the theme may be cached.
 */
#include "ui/elements/UiElement.hpp"

#include "model/contexts/Contexts.hpp"
#include "ui/elements/IUiElementDelegate.hpp"
#include "ui/elements/UiElementExtension.hpp"

void UiElement::IsEnabled(bool value) {
    if (value == _isEnabled) {
        return;
    }
    // Stored before anyone is told, because delegates that refresh now read it through
    // IsEnabledInHierarchy.
    _isEnabled = value;
    if (IUiElementDelegate* delegate = Delegate()) {
        delegate->OnEnabledChanged(value);
    }
    for (UiElement* child : UiElementExtension::GetTopLevelChildren(gameObject())) {
        child->ParentEnabledChanged(value);
    }
}

// If A holds B and B holds C, each with an element, disabling A makes this false for C although
// C's own flag stays true.
bool UiElement::IsEnabledInHierarchy() const {
    const UiElement* current = this;
    while (current->_isEnabled) {
        const engine::GameObject* parent = current->gameObject().parent();
        if (parent == nullptr) {
            return true;
        }
        const UiElement* above = parent->GetComponent<UiElement>();
        if (above == nullptr) {
            return true;
        }
        current = above;
    }
    return false;
}

IThemeConfig* UiElement::Theme() {
    if (_themeConfig != nullptr) {
        return _themeConfig;
    }
    ConfigContext& config = _contexts.config();
    IThemeConfig* current = config.hasThemeConfig() ? config.themeConfig().value : nullptr;
    if (_listener != nullptr) {
        _themeConfig = current;
    }
    return current;
}

IUiElementDelegate* UiElement::Delegate() {
    // A separate flag lets a failed lookup be remembered too; a delegate component added after the
    // first call is therefore not picked up.
    if (!_delegateLookedUp) {
        _delegate = GetComponent<IUiElementDelegate>();
        _delegateLookedUp = true;
    }
    return _delegate;
}

void UiElement::ParentEnabledChanged(bool isEnabled) {
    if (IUiElementDelegate* delegate = Delegate()) {
        delegate->OnParentEnabledChanged(isEnabled);
    }
}

void UiElement::OnAnyThemeConfig(ConfigEntity*, IThemeConfig* value) {
    // Updated before the delegate is told, so a refresh that asks Theme() gets the new one. A null
    // value makes Theme() read the config again.
    _themeConfig = value;
    if (IUiElementDelegate* delegate = Delegate()) {
        delegate->OnThemeChanged(value);
    }
}

void UiElement::OnEnable() {
    _themeConfig = nullptr;
    _listener = _contexts.config().CreateEntity();
    _listener->AddAnyThemeConfigListener(this);
}

void UiElement::OnDisable() {
    _themeConfig = nullptr;
    DropListener();
}

void UiElement::OnDestroy() {
    DropListener();
}

void UiElement::DropListener() {
    if (_listener != nullptr && _listener->isEnabled()) {
        _listener->Destroy();
    }
    _listener = nullptr;
}
