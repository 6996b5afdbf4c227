/*
 * Subscribes to theme changes through a config entity of its own and passes each theme's palette
 * to the shared materials and the ring.
 */
#include "gameplay/level/BoardThemeView.hpp"

#include <string>

#include "engine/render/CachedLayerRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/level/BoardMeshes.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"

void BoardThemeView::Awake() {
    ConfigContext& config = _contexts.config();
    ConfigEntity* listener = config.CreateEntity();
    listener->AddAnyThemeConfigListener(this);
    _configListener = engine::EntityRef<ConfigEntity>(listener);
    // Called by hand so that the board has its colours without waiting for a theme change; null
    // stands for no theme yet.
    OnAnyThemeConfig(nullptr, config.hasThemeConfig() ? config.themeConfig().value : nullptr);
}

void BoardThemeView::OnAnyThemeConfig(ConfigEntity*, IThemeConfig* theme) {
    // Without a theme yet the board takes the first palette, the default theme's.
    const BoardLook& look = BoardLook::Current();
    const BoardPalette& palette = theme != nullptr ? look.PaletteFor(theme->Id()) : look.Themes.front();
    BoardMeshes::ApplyPalette(palette);
    if (engine::SpriteRenderer* ring = PlayerRing.get()) {
        ring->color(palette.PlayerRing);
    }
    // Comes last, so that the redrawn picture takes the new colours.
    engine::CachedLayerRenderer::InvalidateAll(world());
}

void BoardThemeView::OnDestroy() {
    // The entity holds a pointer to this view, so it has to go with it. The reference is empty if
    // Awake never ran.
    if (ConfigEntity* listener = _configListener.get()) {
        listener->Destroy();
    }
    _configListener = {};
}
