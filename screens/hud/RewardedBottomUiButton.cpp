/*
 * Carries a tap through the rewarded video to the subclass's reward. The button is disabled before
 * the request and enabled again by whichever callback answers. Independently of that, level events
 * enable it at a level start and disable it on a failure.
 */
#include "screens/hud/RewardedBottomUiButton.hpp"

#include "engine/scene/ObjectRef.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/ads/AdService.hpp"
#include "ui/buttons/UiInGameButton.hpp"

void RewardedBottomUiButton::Setup(Contexts& contexts) {
    BottomUiButton::Setup(contexts);
    if (_button != nullptr) {
        _button->AddClickListener(this, [this](UiInGameButton&) { ShowRewardedVideo(); });
    }
    // Created before a subclass's Setup continues, so that the subclass can add its own listeners
    // to the same entity.
    _gameListener = contexts.game().CreateEntity();
    _gameListener->AddAnyCurrentLevelListener(this);
    _gameListener->AddAnyLevelFailedListener(this);
}

void RewardedBottomUiButton::ShowRewardedVideo() {
    // Disabled before the request goes out, so a second tap cannot ask for another video
    // meanwhile.
    SetEnabled(false);
    if (_contexts == nullptr) {
        SetEnabled(true);
        return;
    }
    // The answer may come after the bar has gone.
    engine::ObjectRef<RewardedBottomUiButton> self(*this);
    AdService::Instance->ShowRewardedVideo(
        _placement,
        [self](bool rewarded) {
            if (!self.alive()) {
                return;
            }
            if (rewarded) {
                self->OnRewarded(*self->_contexts);
            }
            // Reached with and without a reward; when there is one, OnRewarded has already run by
            // then.
            self->SetEnabled(true);
        },
        [self] {
            if (self.alive()) {
                self->SetEnabled(true);
            }
        });
}

void RewardedBottomUiButton::OnAnyCurrentLevel(GameEntity*, int32_t) {
    SetEnabled(true);
}

void RewardedBottomUiButton::OnAnyLevelFailed(GameEntity*) {
    SetEnabled(false);
}

void RewardedBottomUiButton::OnDestroy() {
    if (_gameListener != nullptr && _gameListener->isEnabled()) {
        _gameListener->Destroy();
    }
    _gameListener = nullptr;
}
