/*
 * Runs the main menu both as the way into a round and as the way back from a pause. Link
 * subscribes to the events that close the menu, decides on the privacy reminder, starts the button
 * animations and reports the game as ready. The play button only changes the game state; the menu
 * closes itself when the resulting event comes back. Listener entities and tweens are released
 * when the entity is destroyed and again when the component is, so both cleanups can be repeated.
 */
#include "screens/menu/MainMenuView.hpp"

#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/RectTransformTweens.hpp"
#include "engine/process/ProcessState.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/session/AppRating.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"
#include "ui/transitions/UiScreen.hpp"

namespace {

// Each run's first main menu appears at once.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "MainMenuView", [] { MainMenuView::_isFirstShow = true; });

}  // namespace

void MainMenuView::Awake() {
    ModalUiScreen::Awake();
    if (GdprReminderButton != nullptr) {
        // Remembers the authored position before Link moves the button. Linking again then still
        // slides to the right place, even if the last slide was cut short.
        _initialGdprReminderButtonPosition =
            engine::RectTransform::Ensure(GdprReminderButton->gameObject()).anchoredPosition();
    }
}

void MainMenuView::Link(Contexts& contexts, GameEntity* entity) {
    ModalUiScreen::Link(contexts, entity);
    DropListeners();
    _appStateListener = contexts.app().CreateEntity();
    _appStateListener->AddAnyAdsDisabledListener(this);
    _gameStateListener = contexts.gameState().CreateEntity();
    _gameStateListener->AddAnyStartRoundListener(this);
    _gameStateListener->AddAnyPauseRemovedListener(this);

    AppContext& app = contexts.app();
    // A status counts only if it has been set. The NotAffected passed below merely fills the
    // argument when there is no component to read.
    const auto optedOut = [](bool has, GdprStatus status) { return has && status == GdprStatus::OptOut; };
    // One refusal is enough: advertising opted out with no analytics status set gives true.
    const bool refused =
        optedOut(app.hasGdprAdvertising(),
                 app.hasGdprAdvertising() ? app.gdprAdvertising().Value : GdprStatus::NotAffected) ||
        optedOut(app.hasGdprAnalytics(),
                 app.hasGdprAnalytics() ? app.gdprAnalytics().Value : GdprStatus::NotAffected);
    // Ends the animations of an earlier Link before the same position and scale are set anew.
    KillTweens();
    if (GdprReminderButton != nullptr) {
        GdprReminderButton->gameObject().SetActive(!app.areAdsDisabled() && refused);
        auto& rect = engine::RectTransform::Ensure(GdprReminderButton->gameObject());
        // Without a known safe area the inset is taken as 0.
        const int top = app.hasSafeArea() ? app.safeArea().Top : 0;
        rect.anchoredPosition({_initialGdprReminderButtonPosition.x,
                               static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(app, top))});
        // The button waits at its start height for 3 s and then slides for 2 s, so it rests at its
        // authored position 5 s after linking.
        _gdprReminderButtonTween =
            engine::TweenAnchoredPosition(rect, _initialGdprReminderButtonPosition, 2.0f)
                .SetEase(engine::Ease::OutQuad)
                .SetDelay(3.0f)
                .SetLink(gameObject());
    }
    if (PlayButton != nullptr) {
        engine::Transform& transform = PlayButton->gameObject().transform();
        // Starts the pulse at its small end: 0.95 to 1 in 0.6 s and back again, 1.2 s for a full
        // beat. It loops without end, so it has to be killed or end with the linked object.
        transform.localScale(glm::vec3(0.95f));
        _playButtonTween = engine::TweenScale(transform, 1.0f, 0.6f)
                               .SetEase(engine::Ease::InOutSine)
                               .SetLoops(-1, engine::LoopType::Yoyo)
                               .SetLink(gameObject());
    }
    app.isGameReady(true);
}

void MainMenuView::Show(Callback callback) {
    ModalUiScreen::Show(std::move(callback));
    // The flag is static and so shared by all instances: a menu created later in the same run
    // animates normally. It is cleared even if there is no screen whose tween could be completed.
    if (_isFirstShow) {
        _isFirstShow = false;
        if (UiScreen* screen = uiScreen()) {
            screen->ShowTween().Complete();
        }
    }
}

void MainMenuView::AddListeners() {
    // The handlers capture this pointer and not the view, so the view must already be linked when
    // they are added.
    Contexts* contexts = this->contexts();
    if (PlayButton != nullptr) {
        PlayButton->AddClickListener(this, [contexts](UiImageButton&) {
            GameStateContext& state = contexts->gameState();
            // One button, two meanings: during a pause it lifts the pause, otherwise it starts a
            // round. Both changes lead to a handler below that closes the menu.
            if (state.isPause()) {
                state.isPause(false);
            } else {
                state.isStartRound(true);
            }
        });
    }
    if (SettingsButton != nullptr) {
        SettingsButton->AddClickListener(this, [contexts](UiImageButton&) {
            ViewGameContextExtension::CreateGameScreen(contexts->game(), "SettingsScreen", false);
        });
    }
    if (RateButton != nullptr) {
        RateButton->AddClickListener(this, [contexts](UiImageButton&) { AppRating::Rate(*contexts); });
    }
    if (GdprReminderButton != nullptr) {
        GdprReminderButton->AddClickListener(this, [contexts](UiButton&) {
            ViewGameContextExtension::CreateGamePopup(contexts->game(), "GdprOptOutPopup", false);
        });
    }
}

void MainMenuView::RemoveListeners() {
    for (UiImageButton* button : {PlayButton, SettingsButton, RateButton}) {
        if (button != nullptr) {
            button->RemoveAllClickListeners();
        }
    }
    // Handled apart from the loop because it is a UiButton, while the list above holds
    // UiImageButton pointers.
    if (GdprReminderButton != nullptr) {
        GdprReminderButton->RemoveAllClickListeners();
    }
}

// Marks the linked entity as destroyed instead of destroying it on the spot. The check covers an
// event that arrives when the entity is missing or already gone.
void MainMenuView::OnAnyStartRound(GameStateEntity*) {
    if (LinkedEntity() != nullptr && LinkedEntity()->isEnabled()) {
        LinkedEntity()->isDestroyed(true);
    }
}

void MainMenuView::OnAnyPauseRemoved(GameStateEntity* entity) {
    OnAnyStartRound(entity);
}

// Ads can be disabled while the menu is open, and the reminder must then go without waiting for
// the next Link.
void MainMenuView::OnAnyAdsDisabled(AppEntity*) {
    if (GdprReminderButton != nullptr) {
        GdprReminderButton->gameObject().SetActive(false);
    }
}

void MainMenuView::OnDestroyed(GameEntity* entity) {
    ModalUiScreen::OnDestroyed(entity);
    DropListeners();
    KillTweens();
}

void MainMenuView::OnDestroy() {
    DropListeners();
    KillTweens();
    ModalUiScreen::OnDestroy();
}

// Clearing the pointers makes a second call harmless, and the enabled check skips entities that
// were destroyed elsewhere.
void MainMenuView::DropListeners() {
    if (_appStateListener != nullptr && _appStateListener->isEnabled()) {
        _appStateListener->Destroy();
    }
    _appStateListener = nullptr;
    if (_gameStateListener != nullptr && _gameStateListener->isEnabled()) {
        _gameStateListener->Destroy();
    }
    _gameStateListener = nullptr;
}

// Also called from Link, where on the first time neither tween has been started.
void MainMenuView::KillTweens() {
    _playButtonTween.Kill();
    _gdprReminderButtonTween.Kill();
}
