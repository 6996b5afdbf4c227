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
#include "shell/config/IGameConfig.hpp"
#include "shell/config/IViewConfig.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

// The configuration the skin systems read: the level count and the two prices; the rest is zero.
class SkinGameConfig final : public IGameConfig {
public:
    std::vector<std::string> levels = std::vector<std::string>(20, "Level");
    int baseThemeCost = 100;
    int themeCostIncrease = 50;

    const std::vector<std::string>& Levels() const override { return levels; }
    int BaseThemeCost() const override { return baseThemeCost; }
    int ThemeCostIncrease() const override { return themeCostIncrease; }

    void ActivateFetched() override {}
    engine::LayerMask CurrencyCollectionMask() const override { return {}; }
    int CurrencyFromRewarded() const override { return 0; }
    int CurrencyFromLevelCompleteMin() const override { return 0; }
    int CurrencyFromLevelCompleteMax() const override { return 0; }
    float Speed() const override { return 0.0f; }
    const std::vector<std::string>& BonusLevels() const override { return _none; }
    int BonusLevelInterval() const override { return 0; }
    float BonusLevelCoinDistance() const override { return 0.0f; }
    float SwipeThreshold() const override { return 0.0f; }
    float SwipeResetThreshold() const override { return 0.0f; }
    int RatePopupLevelStart() const override { return 0; }
    int RatePopupLevelInterval() const override { return 1; }
    int AdReward() const override { return 0; }
    int MinLevelForSkip() const override { return 0; }
    int MaxTutorialLevel() const override { return 0; }
    const std::optional<std::string>& ABTest() const override { return _noText; }
    const std::optional<std::string>& ABGroup() const override { return _noText; }
    int FirstAdFreeSeconds() const override { return 0; }
    int AdFreeSeconds() const override { return 0; }
    int AdFreeSkips() const override { return 0; }
    bool UseRemoteConfig() const override { return false; }
    glm::vec2 ReferenceResolution() const override { return {}; }

private:
    std::vector<std::string> _none;
    std::optional<std::string> _noText;
};

// The configuration of the marble skins; the animation values are zero.
class SkinViewConfig final : public IViewConfig {
public:
    std::vector<MarbleSkinData> skins;

    const std::vector<MarbleSkinData>& MarbleSkins() const override { return skins; }

    float FlyingMoneyCurveDistance() const override { return 0.0f; }
    float FlyingMoneyDuration() const override { return 0.0f; }
    float FlyingMoneyDelay() const override { return 0.0f; }
    int FlyingMoneyParticles() const override { return 0; }
    float ScaleBounce() const override { return 0.0f; }
    float ScaleBounceDuration() const override { return 0.0f; }
    float GlintDelay() const override { return 0.0f; }
    float GlintDuration() const override { return 0.0f; }
    const engine::AnimationCurve& SuccessEmojiJumpCurve() const override { return _curve; }
    float SuccessEmojiJumpDuration() const override { return 0.0f; }
    float SuccessEmojiJumpHeight() const override { return 0.0f; }
    float SuccessEmojiSqueezeInDuration() const override { return 0.0f; }
    float SuccessEmojiSqueezeOutDuration() const override { return 0.0f; }
    float SuccessEmojiRotationDelay() const override { return 0.0f; }
    const std::vector<float>& SuccessEmojiJumpRotations() const override { return _none; }
    const std::vector<float>& SuccessEmojiJumpRotationDurations() const override { return _none; }
    float FailEmojiSqueezeInDuration() const override { return 0.0f; }
    float FailEmojiSqueezeOutDuration() const override { return 0.0f; }
    float WinAnimationDuration() const override { return 0.0f; }
    float FailAnimationDuration() const override { return 0.0f; }

private:
    engine::AnimationCurve _curve;
    std::vector<float> _none;
};

struct SkinSpec {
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

    void Configure(const std::vector<SkinSpec>& specs) {
        for (const SkinSpec& spec : specs) {
            MarbleSkinData skin;
            skin.Id = spec.id;
            skin.UnlockType = spec.unlockType;
            skin.UnlockOrder = spec.unlockOrder;
            skin.PlayerMarble = "Marble" + spec.id;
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
