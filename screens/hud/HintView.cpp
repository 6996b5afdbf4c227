#include "screens/hud/HintView.hpp"

#include "engine/scene/ObjectRef.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/ads/AdService.hpp"
#include "services/tracking/TrackingService.hpp"
#include "ui/buttons/UiInGameButton.hpp"

void HintView::Setup(Contexts& contexts) {
    BottomUiButton::Setup(contexts);
    if (_button != nullptr) {
        _button->AddClickListener(this, [this](UiInGameButton&) { OnClick(); });
    }
    _gameListener = contexts.game().CreateEntity();
    _gameListener->AddAnyCurrentLevelListener(this);
    _gameListener->AddAnyLevelFailedListener(this);
}

void HintView::OnClick() {
    SetEnabled(false);
    if (AdService::Instance == nullptr) {
        SetEnabled(true);
        return;
    }
    engine::ObjectRef<HintView> self(*this);
    Contexts* contexts = _contexts;
    AdService::Instance->ShowRewardedVideo(
        kPlacement,
        [self, contexts](bool rewarded) {
            if (!self.alive()) {
                return;
            }
            if (rewarded && TrackingService::Instance != nullptr) {
                const GameContext& game = contexts->game();
                TrackingService::Instance->TrackHintLevel(game.hasCurrentLevel() ? game.currentLevel().Value
                                                                                 : 0);
            }
            self->SetEnabled(true);
        },
        [self] {
            if (self.alive()) {
                self->SetEnabled(true);
            }
        });
}

void HintView::OnAnyCurrentLevel(GameEntity*, int32_t) {
    SetEnabled(true);
}

void HintView::OnAnyLevelFailed(GameEntity*) {
    SetEnabled(false);
}

void HintView::OnDestroy() {
    if (_gameListener != nullptr && _gameListener->isEnabled()) {
        _gameListener->Destroy();
    }
    _gameListener = nullptr;
}
