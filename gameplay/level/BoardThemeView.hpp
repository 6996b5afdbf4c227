#pragma once

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "model/config/ConfigListeners.hpp"

// Keeps the board's materials on the palette of the current theme, on the level's root: applied when the
// level is built and whenever the theme changes, after which the cached picture of the board is redrawn.
class BoardThemeView : public engine::Behaviour, public IAnyThemeConfigListener {
public:
    void OnAnyThemeConfig(ConfigEntity* entity, IThemeConfig* theme) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EntityRef<ConfigEntity> _configListener;
};
