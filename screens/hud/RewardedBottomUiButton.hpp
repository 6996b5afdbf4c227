#pragma once

#include <string>

#include "model/game/GameListeners.hpp"
#include "screens/hud/BottomUiButton.hpp"

class GameEntity;

// A bar button that pays off after a rewarded video: disabled while the video plays and enabled again
// whatever its answer, usable from each level start until the level fails. What the reward does is the
// subclass's.
class RewardedBottomUiButton : public BottomUiButton,
                               public IAnyCurrentLevelListener,
                               public IAnyLevelFailedListener {
public:
    void Setup(Contexts& contexts) override;
    void OnAnyCurrentLevel(GameEntity* entity, int32_t value) override;
    void OnAnyLevelFailed(GameEntity* entity) override;

protected:
    explicit RewardedBottomUiButton(std::string placement) : _placement(std::move(placement)) {}

    // The video was watched to its end.
    virtual void OnRewarded(Contexts& contexts) = 0;
    void ShowRewardedVideo();
    void OnDestroy() override;

    // The listener entity of the bar's Game events, for subclasses that hear more of them.
    GameEntity* _gameListener = nullptr;

private:
    std::string _placement;
};
