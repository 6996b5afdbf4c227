#pragma once

class IThemeConfig;

// The widget on an element's object: told when the element or its parent element is enabled or
// disabled and when the current theme changes, it refreshes its whole look.
class IUiElementDelegate {
public:
    virtual ~IUiElementDelegate() = default;
    virtual void OnEnabledChanged(bool isEnabled) = 0;
    virtual void OnParentEnabledChanged(bool isEnabled) = 0;
    virtual void OnThemeChanged(IThemeConfig* theme) = 0;
};
