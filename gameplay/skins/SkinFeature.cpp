/*
 * Assembles the skin systems for the one skin type, in an order in which later systems build on
 * what earlier ones have made.
 */
#include "gameplay/skins/SkinFeature.hpp"

#include <vector>

#include "gameplay/skins/SelectedSkinUserDataSystem.hpp"
#include "gameplay/skins/SkinCanPurchaseSystem.hpp"
#include "gameplay/skins/SkinCostSystem.hpp"
#include "gameplay/skins/SkinInitializeSystem.hpp"
#include "gameplay/skins/SkinLevelUnlockSystem.hpp"
#include "gameplay/skins/SkinSeenUserDataSystem.hpp"
#include "gameplay/skins/SkinUnlockedUserDataSystem.hpp"
#include "gameplay/skins/UnseenSkinsSystem.hpp"

SkinFeature::SkinFeature(Contexts& contexts) {
    const std::vector<SkinType> skinTypes{SkinType::Marble};
    // Comes first, since the flag systems below look up the skin entities by id when they load.
    Emplace<SkinInitializeSystem>(contexts);
    Emplace<SkinSeenUserDataSystem>(contexts);
    Emplace<SkinUnlockedUserDataSystem>(contexts);
    Emplace<SkinLevelUnlockSystem>(contexts);
    // Placed after the unlocks, because its fallback chooses among the unlocked skins.
    Emplace<SelectedSkinUserDataSystem>(contexts, skinTypes);
    Emplace<SkinCostSystem>(contexts, skinTypes);
    Emplace<UnseenSkinsSystem>(contexts, skinTypes);
    // Placed after SkinCostSystem, whose SkinCost it reads.
    Emplace<SkinCanPurchaseSystem>(contexts, skinTypes);
}
