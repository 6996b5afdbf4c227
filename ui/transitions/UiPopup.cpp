/*
 * Moves a popup between a hidden look (transparent, 0.8 of its size) and a shown one, and manages
 * who may react to input meanwhile. Show, Hide, Suspend and Resume each kill the running tweens
 * first, so that two transitions never pull at the same alpha and scale, then start a new sequence
 * through Transition. Listeners go off before a popup leaves and come on only when its entrance
 * completes. The back key entry follows a different span: Show adds it before the animation, Hide
 * removes it, and suspending leaves it in place.
 */
#include "ui/transitions/UiPopup.hpp"

#include "engine/ecs/EntityLink.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"
#include "ui/transitions/IModalDelegate.hpp"

namespace {
constexpr float kHiddenScale = 0.8f;
}

// Starts in the same pose that Hide ends in, so the first Show has a real distance to cover: alpha
// 0 to 1 and scale 0.8 to 1.
void UiPopup::Awake() {
    if (FadeGroup != nullptr) {
        FadeGroup->alpha(0.0f);
    }
    transform().localScale({kHiddenScale, kHiddenScale, 1.0f});
}

// The completion callbacks capture this popup by plain pointer, so no tween may run on after it.
void UiPopup::OnDestroy() {
    KillTweens();
}

// Looks the component up once and remembers a null result too; a delegate added to the object
// after the first call is not noticed.
IModalDelegate* UiPopup::Delegate() {
    if (!_delegateLookedUp) {
        _delegate = GetComponent<IModalDelegate>();
        _delegateLookedUp = true;
    }
    return _delegate;
}

GameEntity* UiPopup::LinkedEntity() const {
    auto* link = GetComponent<engine::EntityLink>();
    return link != nullptr ? static_cast<GameEntity*>(link->entity()) : nullptr;
}

// Reads the button's own active flag, not that of its parents, so the answer does not depend on
// whether the popup's ancestors are active yet.
bool UiPopup::CanGoBack() const {
    const GameEntity* entity = LinkedEntity();
    return BackButton != nullptr && BackButton->gameObject().activeSelf() && entity != nullptr &&
           entity->isEnabled();
}

// Does not hide anything itself: it only flags the linked entity as destroyed. A second press
// after the entity is gone finds it disabled and does nothing.
void UiPopup::GoBack() {
    if (GameEntity* entity = LinkedEntity(); entity != nullptr && entity->isEnabled()) {
        entity->isDestroyed(true);
    }
}

void UiPopup::OnBackButtonClicked(UiImageButton&) {
    GoBack();
}

void UiPopup::AddListeners() {
    if (BackButton != nullptr) {
        BackButton->AddClickListener(this, [this](UiImageButton& button) { OnBackButtonClicked(button); });
    }
}

// Clears every click listener on the button, including those that other code attached to it.
void UiPopup::RemoveListeners() {
    if (BackButton != nullptr) {
        BackButton->RemoveAllClickListeners();
    }
}

void UiPopup::UpdateState() {
    if (const IThemeConfig* theme = ThemeToApply(); theme != nullptr && Popup != nullptr) {
        Popup->Sprite(UiAssets::Sprite(theme->PopupSprite()));
        Popup->Color(theme->PopupColor());
    }
}

void UiPopup::KillTweens() {
    _showTween.Kill();
    _hideTween.Kill();
    _suspendTween.Kill();
    _resumeTween.Kill();
}

// The entry is built afresh for adding and again for removing, so both calls must pass the same
// kind. The blocking kind runs an empty method, which uses up the key press without closing the
// popup.
GoBackAction UiPopup::Entry(GoBackKind kind) {
    if (kind == GoBackKind::GoBack) {
        return GoBackAction(*this, kind, [this] { GoBack(); });
    }
    return GoBackAction(*this, kind, [this] { BlockGoBack(); });
}

// Fade and scale run side by side over the same duration, but the given ease shapes the scale
// alone. Without a fade group the sequence holds just the scale, and completion still reports
// through it.
engine::SequenceHandle UiPopup::Transition(float alpha, float scale, float duration,
                                           const engine::Easing& scaleEase,
                                           std::function<void()> onComplete) {
    engine::SequenceHandle sequence = engine::TweenManager::Default().Sequence();
    if (FadeGroup != nullptr) {
        sequence.Append(engine::TweenFade(*FadeGroup, alpha, duration));
    }
    sequence.Join(
        engine::TweenScale(transform(), glm::vec3(scale, scale, 1.0f), duration).SetEase(scaleEase));
    sequence.SetLink(gameObject()).OnComplete(std::move(onComplete));
    return sequence;
}

void UiPopup::Show(Callback onComplete) {
    KillTweens();
    // The kind is settled here, once: switching the back button on or off later does not change
    // the entry until the next Show.
    const GoBackKind kind = CanGoBack() ? GoBackKind::GoBack : GoBackKind::BlockGoBack;
    AppContext& app = _contexts.app();
    // A repeated Show without a Hide between would otherwise leave two entries; the old one goes
    // out under the kind it was added with.
    if (_addedEntry) {
        GoBackActionsExtension::RemoveGoBackAction(app, Entry(*_addedEntry));
    }
    GoBackActionsExtension::AddGoBackAction(app, Entry(kind));
    _addedEntry = kind;
    const IThemeConfig* theme = uiElement() != nullptr ? uiElement()->Theme() : nullptr;
    const float duration = Animate && theme != nullptr ? theme->PopupAnimationDuration() : 0.0f;
    const engine::Ease ease = theme != nullptr ? theme->PopupAnimationEase() : engine::Ease::OutQuad;
    // A duration of 0, from Animate being false or a missing theme, takes the same path, so
    // listeners and callback still hang on completion. Listeners are attached before the caller's
    // callback, which therefore meets an interactive popup.
    _showTween = Transition(1.0f, 1.0f, duration, ease, [this, onComplete = std::move(onComplete)] {
        AddListeners();
        if (IModalDelegate* delegate = Delegate()) {
            delegate->AddListeners();
        }
        if (onComplete) {
            onComplete(*this);
        }
    });
}

void UiPopup::Hide(Callback onComplete) {
    KillTweens();
    RemoveListeners();
    if (IModalDelegate* delegate = Delegate()) {
        delegate->RemoveListeners();
    }
    // The stored kind is used instead of asking CanGoBack again, whose answer may have changed
    // since Show. Resetting it makes a second Hide skip the removal.
    if (_addedEntry) {
        GoBackActionsExtension::RemoveGoBackAction(_contexts.app(), Entry(*_addedEntry));
        _addedEntry.reset();
    }
    const IThemeConfig* theme = uiElement() != nullptr ? uiElement()->Theme() : nullptr;
    const float duration = Animate && theme != nullptr ? theme->PopupAnimationDuration() : 0.0f;
    _hideTween = Transition(0.0f, kHiddenScale, duration, engine::TweenManager::Default().defaultEase(),
                            [this, onComplete = std::move(onComplete)] {
                                if (onComplete) {
                                    onComplete(*this);
                                }
                            });
}

void UiPopup::Suspend(Callback onComplete) {
    KillTweens();
    RemoveListeners();
    if (IModalDelegate* delegate = Delegate()) {
        delegate->RemoveListeners();
    }
    const IThemeConfig* theme = uiElement() != nullptr ? uiElement()->Theme() : nullptr;
    const float duration = theme != nullptr ? theme->PopupAnimationDuration() : 0.0f;
    _suspendTween = Transition(0.0f, kHiddenScale, duration, engine::TweenManager::Default().defaultEase(),
                               [this, onComplete = std::move(onComplete)] {
                                   if (onComplete) {
                                       onComplete(*this);
                                   }
                               });
}

// Mirrors Show without touching the back key entry, since Suspend did not take it out.
void UiPopup::Resume(Callback onComplete) {
    KillTweens();
    const IThemeConfig* theme = uiElement() != nullptr ? uiElement()->Theme() : nullptr;
    const float duration = theme != nullptr ? theme->PopupAnimationDuration() : 0.0f;
    const engine::Ease ease = theme != nullptr ? theme->PopupAnimationEase() : engine::Ease::OutQuad;
    _resumeTween = Transition(1.0f, 1.0f, duration, ease, [this, onComplete = std::move(onComplete)] {
        AddListeners();
        if (IModalDelegate* delegate = Delegate()) {
            delegate->AddListeners();
        }
        if (onComplete) {
            onComplete(*this);
        }
    });
}
