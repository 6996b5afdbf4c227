#pragma once

#include "model/game/GameListeners.hpp"
#include "screens/hud/BottomUiButton.hpp"

class GameEntity;

// Skips the current level after a rewarded video; the last level is followed by the first.
class SkipLevelView : public BottomUiButton, public IAnyCurrentLevelListener, public IAnyLevelFailedListener {
public:
    void Setup(Contexts& contexts) override;
    void OnAnyCurrentLevel(GameEntity* entity, int32_t value) override;
    void OnAnyLevelFailed(GameEntity* entity) override;

    static constexpr const char* kPlacement = "SkipLevel";

protected:
    void OnDestroy() override;

private:
    void OnClick();

    GameEntity* _gameListener = nullptr;
};
