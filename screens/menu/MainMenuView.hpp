#pragma once

#include <glm/vec2.hpp>

#include "engine/tween/TweenHandle.hpp"
#include "model/app/AppListeners.hpp"
#include "model/gamestate/GameStateListeners.hpp"
#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiScreen.hpp"

class AppEntity;
class GameStateEntity;
class UiButton;
class UiImageButton;

// The first screen of a run and the pause screen: play (or resume), settings, rate, and a privacy
// reminder for players who refused part of the consent. Linking it marks the game ready.
class MainMenuView : public ModalUiScreen,
                     public IModalDelegate,
                     public IAnyStartRoundListener,
                     public IAnyPauseRemovedListener,
                     public IAnyAdsDisabledListener {
public:
    UiImageButton* PlayButton = nullptr;
    UiImageButton* SettingsButton = nullptr;
    UiImageButton* RateButton = nullptr;
    UiButton* GdprReminderButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;
    void Show(Callback callback = {}) override;

    void AddListeners() override;
    void RemoveListeners() override;

    void OnAnyStartRound(GameStateEntity* entity) override;
    void OnAnyPauseRemoved(GameStateEntity* entity) override;
    void OnAnyAdsDisabled(AppEntity* entity) override;

    // Whether the next show is the run's first (instant) one; a new run starts with it set.
    static inline bool _isFirstShow = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DropListeners();
    void KillTweens();

    AppEntity* _appStateListener = nullptr;
    GameStateEntity* _gameStateListener = nullptr;
    engine::TweenHandle _playButtonTween;
    glm::vec2 _initialGdprReminderButtonPosition{0.0f};
    engine::TweenHandle _gdprReminderButtonTween;
};
