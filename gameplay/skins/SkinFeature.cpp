#include "gameplay/skins/SkinFeature.hpp"

#include "gameplay/skins/SelectedSkinUserDataSystem.hpp"
#include "gameplay/skins/SkinSeenUserDataSystem.hpp"
#include "gameplay/skins/SkinUnlockedUserDataSystem.hpp"

SkinFeature::SkinFeature(Contexts& contexts) {
    Emplace<SkinSeenUserDataSystem>(contexts);
    Emplace<SkinUnlockedUserDataSystem>(contexts);
    Emplace<SelectedSkinUserDataSystem>(contexts, std::vector<SkinType>{SkinType::Marble});
}
