#pragma once

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "model/config/ConfigListeners.hpp"

namespace engine {
class SpriteRenderer;
}
class Contexts;

// Keeps the board's materials and the player's ring on the palette of the current theme, on the level's
// root: applied when the level is built and whenever the theme changes, after which the cached picture of
// the board is redrawn.
class BoardThemeView : public engine::Behaviour, public IAnyThemeConfigListener {
public:
    explicit BoardThemeView(Contexts& contexts) : _contexts(contexts) {}

    // Authored: the ring around the player's marble.
    engine::ObjectRef<engine::SpriteRenderer> PlayerRing;

    void OnAnyThemeConfig(ConfigEntity* entity, IThemeConfig* theme) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Contexts& _contexts;
    engine::EntityRef<ConfigEntity> _configListener;
};
