/*
 * Fades a dimmer in when the popup stack gains its first entry and out when the stack is empty
 * again. Awake creates an entity of its own to listen for stack changes, which works while the
 * dimmer's object is inactive; OnAnyModalStack turns each change into Show or Hide. A flag lets
 * those two act only on a real switch between shown and hidden, and a single tween handle is
 * killed before each new fade.
 */
#include "ui/transitions/UiPopupBackground.hpp"

#include "engine/tween/ColorTweens.hpp"
#include "model/contexts/ColorExtension.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/IView.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"

void UiPopupBackground::Awake() {
    _listener = _contexts.app().CreateEntity();
    _listener->AddAnyModalStackListener(this);
    if (Background != nullptr && uiElement() != nullptr) {
        // Takes the theme's colour with alpha 0, so that the first fade in changes only the alpha
        // and not the hue.
        if (const IThemeConfig* theme = uiElement()->Theme()) {
            Background->Color(ColorExtension::WithA(theme->PopupBackground().Color, 0.0f));
        }
    }
    gameObject().SetActive(false);
}

// The fade out's callback captures this object, so the tween goes first. The entity is destroyed
// only if still enabled, as it may already have been destroyed elsewhere.
void UiPopupBackground::OnDestroy() {
    _tween.Kill();
    if (_listener != nullptr && _listener->isEnabled()) {
        _listener->Destroy();
    }
    _listener = nullptr;
}

float UiPopupBackground::Duration() {
    const IThemeConfig* theme = uiElement() != nullptr ? uiElement()->Theme() : nullptr;
    return theme != nullptr ? theme->PopupAnimationDuration() : 0.0f;
}

// Sets only the sprite; the colour is left to the fades, because applying it here would make a
// transparent dimmer visible.
void UiPopupBackground::UpdateState() {
    const IThemeConfig* theme = uiElement() != nullptr ? uiElement()->Theme() : nullptr;
    if (theme != nullptr && Background != nullptr) {
        Background->Sprite(UiAssets::Sprite(theme->PopupBackground().Sprite));
    }
}

void UiPopupBackground::OnAnyModalStack(AppEntity*, const ModalCategory& category,
                                        const std::vector<GameEntity*>& list) {
    if (category != ModalCategory::Popup) {
        return;
    }
    if (list.empty()) {
        Hide();
    } else {
        Show(list.back());
    }
}

void UiPopupBackground::Show(GameEntity* top) {
    if (_isShowing) {
        return;
    }
    _isShowing = true;
    if (top != nullptr && top->isEnabled() && top->hasView()) {
        const engine::GameObject& popup = top->view().Value->sceneObject();
        if (popup.parent() == gameObject().parent()) {
            // With the dimmer at 0 and the popup at 2, index 2 becomes 1: the popup stays at 2,
            // right in front. With the dimmer at 3 and the popup at 1, it takes 1 and pushes the
            // popup to 2.
            const int index = popup.siblingIndex();
            // Moving forward past the popup shifts it back by one; behind it is then its old place.
            gameObject().SetSiblingIndex(gameObject().siblingIndex() < index ? index - 1 : index);
        }
    }
    gameObject().SetActive(true);
    // A fade out may still be running, and its completion would deactivate the object just
    // activated.
    _tween.Kill();
    const IThemeConfig* theme = uiElement() != nullptr ? uiElement()->Theme() : nullptr;
    if (Background != nullptr && theme != nullptr) {
        // Fades in faster than it fades out: a duration of 0.3 gives 0.2 here and the full 0.3 in
        // Hide.
        _tween = engine::TweenColor(*Background, theme->PopupBackground().Color, Duration() / 1.5f);
    }
}

void UiPopupBackground::Hide() {
    if (!_isShowing) {
        return;
    }
    _isShowing = false;
    _tween.Kill();
    if (Background == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    // Starts from the current colour, so a fade in cut short turns back from where it stands. The
    // object is deactivated only at the end, or the fade would not be seen.
    _tween = engine::TweenColor(*Background, ColorExtension::WithA(Background->Color(), 0.0f), Duration())
                 .OnComplete([this] { gameObject().SetActive(false); });
}
