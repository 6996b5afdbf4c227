/*
 * Mirrors one flag of the skin entities in a stored list of ids, while the derived class says
 * which flag through the two flag overloads. Load sets the flag on the skins listed; Execute
 * merges the changed skins into the stored list.
 */
#include "gameplay/skins/SkinFlagUserDataSystem.hpp"

#include <set>

#include "engine/ecs/GroupEvent.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "services/userdata/PreferenceValues.hpp"

SkinFlagUserDataSystem::SkinFlagUserDataSystem(Contexts& contexts, const engine::Matcher& flag,
                                               std::string_view key)
    : UserDataSystem(contexts.game().CreateCollector(flag, engine::GroupEvent::AddedOrRemoved)),
      _game(contexts.game()),
      _key(key) {}

void SkinFlagUserDataSystem::Load() {
    for (const std::string& id : PreferenceValues::ReadIdList(Store(), _key)) {
        if (GameEntity* skin = ContextsExtensions::GetEntityWithSkinId(_game, id)) {
            // Load only sets the flag: a skin that holds it already, such as the first configured
            // one, keeps it even when it isn't listed.
            flag(*skin, true);
        }
    }
}

void SkinFlagUserDataSystem::Execute(std::vector<GameEntity*>& entities) {
    const std::vector<std::string> stored = PreferenceValues::ReadIdList(Store(), _key);
    // The set drops duplicates and sorts the ids. With a and b stored, a skin c gaining the flag
    // and a losing it, b and c are written.
    std::set<std::string> ids(stored.begin(), stored.end());
    for (GameEntity* entity : entities) {
        // A destroyed skin leaves the collector holding an entity without its id.
        if (!entity->hasSkinId()) {
            continue;
        }
        if (flag(*entity)) {
            ids.insert(entity->skinId().Value);
        } else {
            ids.erase(entity->skinId().Value);
        }
    }
    PreferenceValues::WriteIdList(Store(), _key, std::vector<std::string>(ids.begin(), ids.end()));
}
