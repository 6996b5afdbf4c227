#pragma once

#include "model/config/ConfigTypes.hpp"

// The one way code reads the configurations: each shortcut returns the value of its unique component.
// Mixed into ConfigContext; every configuration must have been set before it is read.
template <class TContext>
class ConfigShortcuts {
public:
    IGameConfig& game() const { return *self().gameConfig().value; }
    IViewConfig& view() const { return *self().viewConfig().value; }
    IThemeConfig& theme() const { return *self().themeConfig().value; }
    IServiceConfig& service() const { return *self().serviceConfig().value; }
    IAppConfig& app() const { return *self().appConfig().value; }
    ISceneConfig& scene() const { return *self().sceneConfig().value; }

private:
    const TContext& self() const { return static_cast<const TContext&>(*this); }
};
