#pragma once

#include <vector>

#include "model/game/GameTypes.hpp"
#include "model/game/SkinData.hpp"

class GameContext;

// Queries over the skin entities (those holding SkinId). Results are the skins' records, ordered by
// SkinUnlockOrder with equal orders in creation order. The forms without a context read the shared one.
class SkinService {
public:
    SkinService() = delete;

    static std::vector<const SkinData*> GetLockedSkins(SkinType skinType, SkinUnlockType unlockType);
    static std::vector<const SkinData*> GetUnlockedSkins(SkinType skinType, SkinUnlockType unlockType);
    static std::vector<const SkinData*> GetLockedSkins(GameContext& game, SkinType skinType,
                                                       SkinUnlockType unlockType);
    static std::vector<const SkinData*> GetUnlockedSkins(GameContext& game, SkinType skinType,
                                                         SkinUnlockType unlockType);

    // The same as records of the type's own class (MarbleSkinData for SkinType::Marble): a skin entity
    // always points at a record of the class its type is configured with.
    template <class TSkinData>
    static std::vector<const TSkinData*> GetLockedSkins(SkinType skinType, SkinUnlockType unlockType) {
        return As<TSkinData>(GetLockedSkins(skinType, unlockType));
    }
    template <class TSkinData>
    static std::vector<const TSkinData*> GetUnlockedSkins(SkinType skinType, SkinUnlockType unlockType) {
        return As<TSkinData>(GetUnlockedSkins(skinType, unlockType));
    }

private:
    static std::vector<const SkinData*> Find(GameContext& game, SkinType skinType, SkinUnlockType unlockType,
                                             bool unlocked);

    template <class TSkinData>
    static std::vector<const TSkinData*> As(const std::vector<const SkinData*>& skins) {
        std::vector<const TSkinData*> records;
        records.reserve(skins.size());
        for (const SkinData* skin : skins) {
            records.push_back(static_cast<const TSkinData*>(skin));
        }
        return records;
    }
};
