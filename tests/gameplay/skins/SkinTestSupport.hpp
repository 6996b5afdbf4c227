#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"
#include "tests/shell/config/FakeViewConfig.hpp"

// The configuration the skin systems read: the level count and the two prices; the rest is zero.
class SkinGameConfig final : public FakeGameConfig {
public:
    SkinGameConfig() {
        levels = std::vector<std::string>(20, "Level");
        baseThemeCost = 100;
        themeCostIncrease = 50;
    }
};

// The configuration of the marble skins; the animation values are zero.
class SkinViewConfig final : public FakeViewConfig {};

struct SkinEntry {
    std::string id;
    SkinUnlockType unlockType = SkinUnlockType::Money;
    int unlockOrder = 0;
};

// A fresh store, both configurations and a context of skin entities made as SkinInitializeSystem makes
// them; the systems under test go into `systems`.
class SkinTest : public ::testing::Test {
protected:
    SkinTest() {
        _contexts.config().SetGameConfig(&_gameConfig);
        _contexts.config().SetViewConfig(&_viewConfig);
    }

    void Configure(const std::vector<SkinEntry>& entries) {
        for (const SkinEntry& entry : entries) {
            MarbleSkinData skin;
            skin.Id = entry.id;
            skin.UnlockType = entry.unlockType;
            skin.UnlockOrder = entry.unlockOrder;
            skin.PlayerMarble = "Marble" + entry.id;
            _viewConfig.skins.push_back(skin);
        }
    }
    // Entities for the configured skins, the first unlocked and seen.
    void CreateSkins() {
        for (std::size_t i = 0; i < _viewConfig.skins.size(); ++i) {
            const MarbleSkinData& data = _viewConfig.skins[i];
            GameEntity* entity = _contexts.game().CreateEntity();
            entity->AddSkinId(data.Id);
            entity->AddSkinType(SkinType::Marble);
            entity->AddSkinData(&data);
            entity->AddSkinUnlockType(data.UnlockType);
            entity->AddSkinUnlockOrder(data.UnlockOrder);
            entity->isSkinUnlocked(i == 0);
            entity->isSkinSeen(i == 0);
        }
    }

    GameEntity& skin(const std::string& id) {
        GameEntity* entity = ContextsExtensions::GetEntityWithSkinId(_contexts.game(), id);
        EXPECT_NE(entity, nullptr) << id;
        return *entity;
    }
    // Present and not on its way out.
    static bool Live(const GameEntity* entity) { return entity != nullptr && !entity->isDestroyed(); }
    void EndFrame() {
        std::vector<GameEntity*> destroyed;
        _contexts.game().GetGroup(GameMatcher::Destroyed()).GetEntities(destroyed);
        for (GameEntity* entity : destroyed) {
            entity->Destroy();
        }
    }

    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    SkinGameConfig _gameConfig;
    SkinViewConfig _viewConfig;
    Contexts _contexts;
    engine::Systems _systems;
};
