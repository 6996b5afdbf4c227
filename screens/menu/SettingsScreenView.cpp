/*
 * Keeps the settings screen and the model in step in both directions. A click changes only the
 * model; the model then notifies the listener entities made in Link, and their handlers move the
 * switches, so a switch also follows changes made elsewhere. Link sets the initial state, Show
 * slides the buttons in, and DropListeners ends the subscriptions from whichever teardown path
 * comes first. The widget pointers are filled from outside, and a null one is skipped throughout.
 */
#include "screens/menu/SettingsScreenView.hpp"

#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/RectTransformTweens.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "services/session/AppRating.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/transitions/UiScreen.hpp"

namespace {

// Every theme whose id is not "Default" counts as dark, whatever its name; having no theme counts
// as light.
bool IsDark(const IThemeConfig* theme) {
    return theme != nullptr && theme->Id() != "Default";
}

const IThemeConfig* CurrentTheme(const ConfigContext& config) {
    return config.hasThemeConfig() ? config.themeConfig().value : nullptr;
}

}  // namespace

void SettingsScreenView::Link(Contexts& contexts, GameEntity* entity) {
    ModalUiScreen::Link(contexts, entity);
    // Linking again would otherwise leave the earlier listener entities subscribed with no pointer
    // left to destroy them.
    DropListeners();
    // Muted and vibration are flags, so setting and clearing them arrive as two separate events
    // and both need a listener. The theme is a replaced value, for which one is enough.
    _audioListener = contexts.audio().CreateEntity();
    _audioListener->AddAnyMutedListener(this);
    _audioListener->AddAnyMutedRemovedListener(this);
    _appListener = contexts.app().CreateEntity();
    _appListener->AddAnyVibrationEnabledListener(this);
    _appListener->AddAnyVibrationEnabledRemovedListener(this);
    _configListener = contexts.config().CreateEntity();
    _configListener->AddAnyThemeConfigListener(this);

    if (SoundSwitch != nullptr) {
        // The switch shows whether sound is on, the opposite of the muted flag. The listeners
        // report later changes only, so the present state has to be read here.
        SoundSwitch->SetIsToggled(!contexts.audio().isMuted(), false);
    }
    if (VibrationSwitch != nullptr) {
        VibrationSwitch->SetIsToggled(contexts.app().isVibrationEnabled(), false);
    }
    if (DarkThemeSwitch != nullptr) {
        DarkThemeSwitch->SetIsToggled(IsDark(CurrentTheme(contexts.config())), false);
    }
    if (GdprButton != nullptr) {
        GdprButton->gameObject().SetActive(contexts.app().isUserAffectedByGdpr());
    }
}

// The order sets the stagger in Show, and RemoveListeners walks the same list, so a button that
// gets a click listener belongs here too.
std::array<UiButton*, 5> SettingsScreenView::AnimatedButtons() const {
    return {SoundButton, VibrationButton, DarkThemeButton, RateButton, GdprButton};
}

void SettingsScreenView::Show(Callback callback) {
    // The base call comes first because the tweens below are inserted into the screen's show
    // tween.
    ModalUiScreen::Show(std::move(callback));
    UiScreen* screen = uiScreen();
    if (screen == nullptr) {
        return;
    }
    int i = 0;
    for (UiButton* button : AnimatedButtons()) {
        if (button == nullptr) {
            continue;
        }
        auto& rect = engine::RectTransform::Ensure(button->gameObject());
        // An anchor of 1.5 puts the button one parent width to the right of the centre. Only x
        // changes, and the tween ends at 0.5, so the rows have to be authored with a horizontal
        // anchor of 0.5.
        rect.anchorMin({1.5f, rect.anchorMin().y});
        rect.anchorMax({1.5f, rect.anchorMax().y});
        // Five buttons start at 0, 0.03, 0.06, 0.09 and 0.12 seconds; the last one arrives at
        // 0.62. A null button takes no slot.
        const float at = static_cast<float>(i) * 0.03f;
        screen->ShowTween()
            .Insert(
                at,
                engine::TweenAnchorMin(rect, {0.5f, rect.anchorMin().y}, 0.5f).SetEase(engine::Ease::OutBack))
            .Insert(at, engine::TweenAnchorMax(rect, {0.5f, rect.anchorMax().y}, 0.5f)
                            .SetEase(engine::Ease::OutBack));
        ++i;
    }
}

void SettingsScreenView::AddListeners() {
    Contexts* contexts = this->contexts();
    if (SoundButton != nullptr) {
        SoundButton->AddClickListener(
            this, [contexts](UiButton&) { contexts->audio().isMuted(!contexts->audio().isMuted()); });
    }
    if (VibrationButton != nullptr) {
        VibrationButton->AddClickListener(this, [contexts](UiButton&) {
            AppContext& app = contexts->app();
            app.isVibrationEnabled(!app.isVibrationEnabled());
            // The flag is read back after the flip, so the feedback is requested only on turning
            // vibration on.
            if (app.isVibrationEnabled()) {
                app.CreateEntity()->AddTapticNotificationFeedback(NotificationFeedback::Success);
            }
        });
    }
    if (DarkThemeButton != nullptr) {
        DarkThemeButton->AddClickListener(this, [contexts](UiButton&) {
            const IThemeConfig* current = CurrentTheme(contexts->config());
            // With no theme set this is false, so the click asks for "Default", as it does from
            // any theme other than "Default".
            const bool toDark = current != nullptr && current->Id() == "Default";
            AppEntity* next =
                ContextsExtensions::GetEntityWithTheme(contexts->app(), toDark ? "Dark" : "Default");
            // When no entity carries the wanted theme, the config stays as it is and the switch
            // does not move.
            if (next != nullptr) {
                contexts->config().ReplaceThemeConfig(next->theme().Value);
            }
        });
    }
    if (RateButton != nullptr) {
        RateButton->AddClickListener(this, [contexts](UiButton&) { AppRating::Rate(*contexts); });
    }
    if (GdprButton != nullptr) {
        GdprButton->AddClickListener(this, [contexts](UiButton&) {
            ViewGameContextExtension::CreateGamePopup(contexts->game(), "GdprOptOutPopup", false);
        });
    }
}

void SettingsScreenView::RemoveListeners() {
    for (UiButton* button : AnimatedButtons()) {
        if (button != nullptr) {
            button->RemoveAllClickListeners();
        }
    }
}

void SettingsScreenView::OnAnyMuted(AudioEntity*) {
    if (SoundSwitch != nullptr) {
        SoundSwitch->SetIsToggled(false, true);
    }
}
void SettingsScreenView::OnAnyMutedRemoved(AudioEntity*) {
    if (SoundSwitch != nullptr) {
        SoundSwitch->SetIsToggled(true, true);
    }
}
void SettingsScreenView::OnAnyVibrationEnabled(AppEntity*) {
    if (VibrationSwitch != nullptr) {
        VibrationSwitch->SetIsToggled(true, true);
    }
}
void SettingsScreenView::OnAnyVibrationEnabledRemoved(AppEntity*) {
    if (VibrationSwitch != nullptr) {
        VibrationSwitch->SetIsToggled(false, true);
    }
}
void SettingsScreenView::OnAnyThemeConfig(ConfigEntity*, IThemeConfig* value) {
    if (DarkThemeSwitch != nullptr) {
        DarkThemeSwitch->SetIsToggled(IsDark(value), true);
    }
}

void SettingsScreenView::OnDestroyed(GameEntity* entity) {
    ModalUiScreen::OnDestroyed(entity);
    DropListeners();
}

// The listener entities hold a pointer to this view, so they must be gone before it is.
// OnDestroyed may have dropped them already, which makes the call here do nothing.
void SettingsScreenView::OnDestroy() {
    DropListeners();
    ModalUiScreen::OnDestroy();
}

void SettingsScreenView::DropListeners() {
    // An entity that is no longer enabled is not destroyed a second time. The pointer is cleared
    // either way, which is what makes repeated calls harmless.
    if (_audioListener != nullptr && _audioListener->isEnabled()) {
        _audioListener->Destroy();
    }
    _audioListener = nullptr;
    if (_appListener != nullptr && _appListener->isEnabled()) {
        _appListener->Destroy();
    }
    _appListener = nullptr;
    if (_configListener != nullptr && _configListener->isEnabled()) {
        _configListener->Destroy();
    }
    _configListener = nullptr;
}
