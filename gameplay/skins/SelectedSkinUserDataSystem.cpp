/*
 * Carries the selection between the store and SkinSelected entities. Load creates one such entity
 * for each configured type, from the stored id or from the fallback of FirstUnlockedSkinId;
 * Execute writes newly added selections back under the same Key. Load looks skins up by id and by
 * their unlocked flag, so the skin entities and their unlocks have to be in place before it runs.
 */
#include "gameplay/skins/SelectedSkinUserDataSystem.hpp"

#include <utility>

#include "engine/ecs/GroupEvent.hpp"
#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/PreferenceKeys.hpp"

namespace {
// The name becomes part of the stored key, so changing it would lose the selections players have
// already saved.
std::string_view SkinTypeName(SkinType type) {
    switch (type) {
        case SkinType::Marble:
            return "Marble";
    }
    return "Unknown";
}
}  // namespace

SelectedSkinUserDataSystem::SelectedSkinUserDataSystem(Contexts& contexts, std::vector<SkinType> skinTypes)
    : UserDataSystem(contexts.game().CreateCollector(GameMatcher::SkinSelected(), engine::GroupEvent::Added)),
      _game(contexts.game()),
      _skinTypes(std::move(skinTypes)) {}

std::string SelectedSkinUserDataSystem::Key(SkinType type) {
    return std::string(PreferenceKeys::SkinSelectedPrefix) + std::string(SkinTypeName(type));
}

void SelectedSkinUserDataSystem::Load() {
    for (SkinType type : _skinTypes) {
        std::string id = Store().GetString(Key(type), "");
        const GameEntity* skin = ContextsExtensions::GetEntityWithSkinId(_game, id);
        // A skin without an unlock type passes; only an explicit Disabled, or an id that matches
        // no skin, leads to the fallback.
        if (skin == nullptr ||
            (skin->hasSkinUnlockType() && skin->skinUnlockType().Value == SkinUnlockType::Disabled)) {
            id = FirstUnlockedSkinId(type);
        }
        // The entity is created even when the fallback found nothing, and then carries an empty
        // id.
        _game.CreateEntity()->AddSkinSelected(type, id);
    }
}

void SelectedSkinUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        Store().SetString(Key(entity->skinSelected().Type), entity->skinSelected().Id);
    }
}

std::string SelectedSkinUserDataSystem::FirstUnlockedSkinId(SkinType type) const {
    const GameEntity* first = nullptr;
    for (GameEntity* skin : _game.GetGroup(GameMatcher::SkinUnlocked()).GetEntities()) {
        if (!skin->hasSkinId() || !skin->hasSkinType() || skin->skinType().Value != type) {
            continue;
        }
        // The group's order is not relied on. Of skins with creation indices 7, 3 and 5, the one
        // with 3 wins; as skin entities are created in configured order, that is the earliest
        // configured one.
        if (first == nullptr || skin->creationIndex() < first->creationIndex()) {
            first = skin;
        }
    }
    if (first == nullptr) {
        // Only an empty skin configuration gets here: the first configured skin is always unlocked.
        engine::Logger::Get("SelectedSkinUserDataSystem")
            .Warn("No unlocked skin of type " + std::string(SkinTypeName(type)) + " to select");
        return {};
    }
    return first->skinId().Value;
}
