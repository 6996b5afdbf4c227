#pragma once

#include "model/game/GameListeners.hpp"
#include "screens/hud/BottomUiButton.hpp"

class GameEntity;

// The hint button. A hint costs a rewarded video; what the hint then shows belongs to the hint
// feature, which hears of it through the tracking of the hint.
class HintView : public BottomUiButton, public IAnyCurrentLevelListener, public IAnyLevelFailedListener {
public:
    void Setup(Contexts& contexts) override;
    void OnAnyCurrentLevel(GameEntity* entity, int32_t value) override;
    void OnAnyLevelFailed(GameEntity* entity) override;

    static constexpr const char* kPlacement = "Hint";

protected:
    void OnDestroy() override;

private:
    void OnClick();

    GameEntity* _gameListener = nullptr;
};
