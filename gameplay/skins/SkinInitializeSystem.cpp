/*
 * Turns the configured marble skins into entities that the other skin systems find by id, type and
 * unlock state. It runs through the list in order, so creation order follows the configuration,
 * which the fallback selection depends on.
 */
#include "gameplay/skins/SkinInitializeSystem.hpp"

#include <cstddef>
#include <vector>

#include "engine/log/Logger.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"

void SkinInitializeSystem::Initialize() {
    engine::Logger& log = engine::Logger::Get("SkinInitializeSystem");
    if (!_contexts.config().hasViewConfig()) {
        log.Error("No view configuration: there are no skins");
        return;
    }
    GameContext& game = _contexts.game();
    const std::vector<MarbleSkinData>& skins = _contexts.config().view().MarbleSkins();
    if (skins.empty()) {
        log.Error("No marble skins are configured: the marble keeps its own look");
    }
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const MarbleSkinData& skin = skins[i];
        // The id keys a unique index; a second skin under it would stop the whole game list.
        if (ContextsExtensions::GetEntityWithSkinId(game, skin.Id) != nullptr) {
            log.Error("Skin id \"" + skin.Id + "\" is taken; skin " + std::to_string(i) + " is left out");
            continue;
        }
        GameEntity* entity = game.CreateEntity();
        entity->AddSkinId(skin.Id);
        entity->AddSkinType(SkinType::Marble);
        // The entity holds a pointer into the configuration's list, not a copy, so that list must
        // stay in place and unchanged in size while skins are in use.
        entity->AddSkinData(&skin);
        entity->AddSkinUnlockType(skin.UnlockType);
        entity->AddSkinUnlockOrder(skin.UnlockOrder);
        // The first configured skin starts unlocked whatever its unlock type, which gives the
        // selection something to fall back on, and seen, so that it doesn't count as new.
        if (i == 0) {
            entity->isSkinUnlocked(true);
            entity->isSkinSeen(true);
        }
    }
}
