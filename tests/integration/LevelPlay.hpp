#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/canvas/PointerEventData.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "model/contexts/DirectionExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/integration/AppHarness.hpp"
#include "ui/buttons/UiButton.hpp"

// Playing the real application's levels as a player would, through the harness: swipes of the stored
// solutions, clicks on popup buttons, closing test ads once they allow it.
namespace levelplay {

inline void Click(UiButton* button) {
    engine::PointerEventData data;
    button->OnPointerClick(data);
}

// The shown, interactive view of a popup asset, or nullptr.
template <class T>
T* ShownPopup(Contexts& contexts, const std::string& asset) {
    for (GameEntity* entity : contexts.game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == asset && !entity->isDestroyed() && entity->hasView() &&
            entity->isTopModal()) {
            return dynamic_cast<T*>(entity->view().Value);
        }
    }
    return nullptr;
}

inline bool Resting(Contexts& contexts) {
    GameContext& game = contexts.game();
    return game.GetGroup(GameMatcher::Moving()).count() == 0 &&
           game.GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0;
}

inline bool LevelReady(Contexts& contexts, int level) {
    GameContext& game = contexts.game();
    GameEntity* player = game.controlledByPlayerEntity();
    return game.hasCurrentLevel() && game.currentLevel().Value == level && !game.isLevelComplete() &&
           player != nullptr && player->hasView() && Resting(contexts);
}

// Swipes the stored solution of the named level until it is won.
inline void Solve(AppHarness& harness, const std::string& name) {
    auto file =
        LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / (name + ".json"));
    ASSERT_TRUE(file) << name;
    GameContext& game = harness.contexts().game();
    for (HintDirection direction : file.value().hintDirections) {
        harness.contexts().input().ReplaceInput(DirectionExtensions::SwipeAngle(direction));
        harness.Step();
        ASSERT_NE(
            harness.StepUntil([&] { return Resting(harness.contexts()) || game.isLevelComplete(); }, 1800),
            -1)
            << name;
    }
    ASSERT_NE(harness.StepUntil([&] { return game.isLevelComplete(); }, 60), -1) << name << " is not won";
    EXPECT_FALSE(game.isLevelFailed()) << name;
}

// Closes a test ad as a player would once its countdown allows.
inline void CloseShownAd() {
    engine::sdk::AdNetwork& network = engine::sdk::AdNetwork::Current();
    if (network.showing() && network.canClose()) {
        network.Close();
    }
}

}  // namespace levelplay
