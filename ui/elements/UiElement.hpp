#pragma once

#include "engine/scene/Behaviour.hpp"
#include "model/config/ConfigListeners.hpp"

class ConfigEntity;
class Contexts;
class IThemeConfig;
class IUiElementDelegate;

// The shared state of a widget: whether it may be themed, whether it and every enclosing element are
// enabled, and the current theme, which it hears of while its object is active. It keeps the contexts
// of the view it was built into, which must outlive it.
class UiElement : public engine::Behaviour, public IAnyThemeConfigListener {
public:
    explicit UiElement(Contexts& contexts) : _contexts(contexts) {}

    Contexts& contexts() const { return _contexts; }

    // When false the widget keeps its authored look.
    bool IsThemeable = true;

    bool IsEnabled() const { return _isEnabled; }
    // Tells the delegate and the direct child elements; deeper ones read the chain when they refresh.
    void IsEnabled(bool value);
    // Walks up through the elements on the parent objects, stopping at the first object without one.
    bool IsEnabledInHierarchy() const;

    // The current theme, nullptr before one is set. Cached only while the element listens for theme
    // changes; an inactive element reads it afresh each time, so it never keeps a theme that was
    // replaced while it could not hear of it.
    IThemeConfig* Theme();
    IUiElementDelegate* Delegate();
    void ParentEnabledChanged(bool isEnabled);
    void OnAnyThemeConfig(ConfigEntity* entity, IThemeConfig* value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropListener();

    Contexts& _contexts;
    IUiElementDelegate* _delegate = nullptr;
    bool _delegateLookedUp = false;
    IThemeConfig* _themeConfig = nullptr;
    ConfigEntity* _listener = nullptr;
    bool _isEnabled = true;
};
