#include "screens/hud/SkipLevelView.hpp"

#include "engine/scene/ObjectRef.hpp"
#include "gameplay/flow/LevelProgress.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/ads/AdService.hpp"
#include "services/tracking/TrackingService.hpp"
#include "ui/buttons/UiInGameButton.hpp"

void SkipLevelView::Setup(Contexts& contexts) {
    BottomUiButton::Setup(contexts);
    if (_button != nullptr) {
        _button->AddClickListener(this, [this](UiInGameButton&) { OnClick(); });
    }
    _gameListener = contexts.game().CreateEntity();
    _gameListener->AddAnyCurrentLevelListener(this);
    _gameListener->AddAnyLevelFailedListener(this);
}

void SkipLevelView::OnClick() {
    SetEnabled(false);
    if (AdService::Instance == nullptr) {
        SetEnabled(true);
        return;
    }
    // The answer may come after the bar has gone.
    engine::ObjectRef<SkipLevelView> self(*this);
    Contexts* contexts = _contexts;
    AdService::Instance->ShowRewardedVideo(
        kPlacement,
        [self, contexts](bool rewarded) {
            if (!self.alive()) {
                return;
            }
            if (rewarded) {
                GameContext& game = contexts->game();
                const int current = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
                // Past the last level the game starts over from the first, as after the last win.
                const int next =
                    LevelProgress::WrapLevelIndex(current + 1, LevelProgress::LevelCount(contexts->config()));
                game.CreateEntity()->AddStartLevel(next);
                if (TrackingService::Instance != nullptr) {
                    TrackingService::Instance->TrackSkipLevel(current);
                }
            }
            self->SetEnabled(true);
        },
        [self] {
            if (self.alive()) {
                self->SetEnabled(true);
            }
        });
}

void SkipLevelView::OnAnyCurrentLevel(GameEntity*, int32_t) {
    SetEnabled(true);
}

void SkipLevelView::OnAnyLevelFailed(GameEntity*) {
    SetEnabled(false);
}

void SkipLevelView::OnDestroy() {
    if (_gameListener != nullptr && _gameListener->isEnabled()) {
        _gameListener->Destroy();
    }
    _gameListener = nullptr;
}
