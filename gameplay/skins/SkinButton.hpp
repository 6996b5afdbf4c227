#pragma once

#include <vector>

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameListeners.hpp"
#include "model/game/GameTypes.hpp"

class Contexts;
class UiAnimation;
class UiImageButton;

// The menus' way to the skin screen. Its attention animations run while a skin of its type is new
// (unlocked and never applied) or one can be bought.
class SkinButton : public engine::Behaviour,
                   public IAnyCanPurchaseThemeListener,
                   public IAnyCanPurchaseThemeRemovedListener,
                   public IAnyUnseenThemesListener,
                   public IAnyUnseenThemesRemovedListener {
public:
    explicit SkinButton(Contexts& contexts) : _contexts(&contexts) {}

    SkinType _skinType = SkinType::Marble;
    UiImageButton* _button = nullptr;
    std::vector<UiAnimation*> _animations;

    void UpdateNotificationVisible();

    void OnAnyCanPurchaseTheme(GameEntity* entity, const SkinType& value) override;
    void OnAnyCanPurchaseThemeRemoved(GameEntity* entity) override;
    void OnAnyUnseenThemes(GameEntity* entity, const SkinType& value) override;
    void OnAnyUnseenThemesRemoved(GameEntity* entity) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Contexts* _contexts;
    engine::EntityRef<GameEntity> _gameListener;
};
