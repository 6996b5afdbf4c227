#pragma once

#include "engine/scene/Behaviour.hpp"
#include "ui/elements/IUiElementDelegate.hpp"

class IThemeConfig;
class UiElement;

// The common part of the themed widgets: each refreshes its whole look in UpdateState when its object
// becomes active and on every notification of its element.
class UiWidget : public engine::Behaviour, public IUiElementDelegate {
public:
    virtual void UpdateState() = 0;

    // The element on the same object, looked up once; nullptr when the widget has none.
    UiElement* uiElement() const;

    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

protected:
    void OnEnable() override { UpdateState(); }

    // The theme to apply, or nullptr when the widget keeps its authored look (not themeable, no
    // element, or no theme yet).
    const IThemeConfig* ThemeToApply() const;
    bool IsEnabledInHierarchy() const;

private:
    mutable UiElement* _uiElement = nullptr;
    mutable bool _lookedUp = false;
};
