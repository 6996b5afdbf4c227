/*
 * Finds skins by type, unlock type and lock state, and returns their records in a fixed order. The
 * public forms differ only in the context and the lock state they pass to Find, which does the
 * work in one scan. Each call reads the entities anew, so a result does not follow later unlocks.
 */
#include "gameplay/skins/SkinService.hpp"

#include <algorithm>

#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

std::vector<const SkinData*> SkinService::GetLockedSkins(SkinType skinType, SkinUnlockType unlockType) {
    return Find(Contexts::sharedInstance().game(), skinType, unlockType, false);
}

std::vector<const SkinData*> SkinService::GetUnlockedSkins(SkinType skinType, SkinUnlockType unlockType) {
    return Find(Contexts::sharedInstance().game(), skinType, unlockType, true);
}

std::vector<const SkinData*> SkinService::GetLockedSkins(GameContext& game, SkinType skinType,
                                                         SkinUnlockType unlockType) {
    return Find(game, skinType, unlockType, false);
}

std::vector<const SkinData*> SkinService::GetUnlockedSkins(GameContext& game, SkinType skinType,
                                                           SkinUnlockType unlockType) {
    return Find(game, skinType, unlockType, true);
}

// A skin lacking a type, an unlock type or a record is left out, so the result holds no null
// pointers. The records are pointed to, not copied.
std::vector<const SkinData*> SkinService::Find(GameContext& game, SkinType skinType,
                                               SkinUnlockType unlockType, bool unlocked) {
    std::vector<const GameEntity*> matches;
    for (const GameEntity* skin : game.GetGroup(GameMatcher::SkinId()).GetEntities()) {
        if (skin->hasSkinType() && skin->skinType().Value == skinType && skin->hasSkinUnlockType() &&
            skin->skinUnlockType().Value == unlockType && skin->isSkinUnlocked() == unlocked &&
            skin->hasSkinData() && skin->skinData().Value != nullptr) {
            matches.push_back(skin);
        }
    }
    // Group order is not creation order, so the tie-break is explicit.
    std::sort(matches.begin(), matches.end(), [](const GameEntity* a, const GameEntity* b) {
        const int orderA = a->hasSkinUnlockOrder() ? a->skinUnlockOrder().Value : 0;
        const int orderB = b->hasSkinUnlockOrder() ? b->skinUnlockOrder().Value : 0;
        if (orderA != orderB) {
            return orderA < orderB;
        }
        return a->creationIndex() < b->creationIndex();
    });
    std::vector<const SkinData*> records;
    records.reserve(matches.size());
    for (const GameEntity* skin : matches) {
        records.push_back(skin->skinData().Value);
    }
    return records;
}
