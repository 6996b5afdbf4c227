#pragma once

#include "model/game/GameListeners.hpp"
#include "screens/hud/RewardedBottomUiButton.hpp"

class GameEntity;

// The hint button: a rewarded video unlocks the current level's hint, which the hint systems then run
// from a fresh start of the level. Usable while no hint runs in the attempt.
class HintView : public RewardedBottomUiButton,
                 public IAnyShowHintListener,
                 public IAnyShowHintRemovedListener {
public:
    static constexpr const char* kPlacement = "Hint";

    HintView() : RewardedBottomUiButton(kPlacement) {}

    void Setup(Contexts& contexts) override;
    void OnAnyShowHint(GameEntity* entity) override;
    void OnAnyShowHintRemoved(GameEntity* entity) override;
    // What a tap does.
    void HintLevel() { ShowRewardedVideo(); }

protected:
    void OnRewarded(Contexts& contexts) override;
};
