/*
 * Runs the loading overlay from opening to closing. Link starts listening for the removal of
 * AsyncLoading, colours the indicator, shows the overlay at once or fades it in, and adds a
 * blocking entry to the back-action list. The removal marks the linked entity as destroyed, and
 * OnDestroyed undoes what Link set up. Theme changes in between recolour only the indicator; the
 * background gets its colour from whichever way of opening was taken.
 */
#include "ui/loading/AsyncLoadingView.hpp"

#include "engine/scene/World.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/contexts/ColorExtension.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "ui/elements/UiBackground.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"

UiElement* AsyncLoadingView::uiElement() {
    if (_uiElement == nullptr) {
        _uiElement = GetComponent<UiElement>();
    }
    return _uiElement;
}

IThemeConfig* AsyncLoadingView::Theme() {
    UiElement* element = uiElement();
    return element != nullptr ? element->Theme() : nullptr;
}

// Built anew on each call instead of being stored: removal compares owner and kind, so the entry
// made in OnDestroyed matches the one added in Link. GoBackSystem runs only the last entry of the
// list, so an empty action in that place swallows the key.
GoBackAction AsyncLoadingView::BlockingEntry() const {
    return GoBackAction(*this, GoBackKind::BlockGoBack, [] {});
}

void AsyncLoadingView::Link(Contexts& contexts, GameEntity* entity) {
    EntityView::Link(contexts, entity);
    // The listener sits on an app entity of its own, which this view has to destroy again in
    // DropListener.
    _listener = contexts.app().CreateEntity();
    _listener->AddAnyAsyncLoadingRemovedListener(this);
    ApplyColors();
    AppContext& app = contexts.app();
    // The flag may already be gone again when the view is built; then the overlay shows nothing to
    // fade and closes in this frame.
    AppEntity* loading = app.isAsyncLoading() ? app.asyncLoadingEntity() : nullptr;
    if (loading != nullptr && loading->isAsyncLoadingFadeIn()) {
        FadeIn();
    } else {
        ShowAtOnce();
    }
    GoBackActionsExtension::AddGoBackAction(app, BlockingEntry());
    if (loading == nullptr) {
        entity->isDestroyed(true);
    }
}

void AsyncLoadingView::ApplyColors() {
    UiElement* element = uiElement();
    const IThemeConfig* theme = Theme();
    if (element == nullptr || !element->IsThemeable || theme == nullptr) {
        return;
    }
    // Only the hue is the theme's; the alpha belongs to the fade.
    if (Inner != nullptr) {
        Inner->Color(ColorExtension::WithA(theme->AsyncLoadingInnerColor(), Inner->Alpha()));
    }
    if (Outer != nullptr) {
        Outer->Color(ColorExtension::WithA(theme->AsyncLoadingOuterColor(), Outer->Alpha()));
    }
}

void AsyncLoadingView::SetIndicatorActive(bool active) {
    for (UiImage* image : {Inner, Outer}) {
        if (image != nullptr) {
            image->gameObject().SetActive(active);
        }
    }
}

void AsyncLoadingView::ShowAtOnce() {
    // Killed first, since a fade still running would go on changing the alphas set below.
    _fadeInTween.Kill();
    SetIndicatorActive(true);
    // A fade cut short by an earlier close leaves the indicator part-transparent.
    for (UiImage* image : {Inner, Outer}) {
        if (image != nullptr) {
            image->Alpha(1.0f);
        }
    }
    if (const IThemeConfig* theme = Theme(); theme != nullptr && Background != nullptr) {
        Background->Color(theme->AsyncLoadingBackground().Color);
    }
}

// Fades the background in first, then switches the indicator on and fades that in. With a theme
// duration of 1 second, the indicator starts at 1.0 and is opaque at 1.5. Without a theme the
// target is black and the duration 0, so only the indicator's fade takes time.
void AsyncLoadingView::FadeIn() {
    const IThemeConfig* theme = Theme();
    SetIndicatorActive(false);
    for (UiImage* image : {Inner, Outer}) {
        if (image != nullptr) {
            image->Alpha(0.0f);
        }
    }
    const engine::Color target =
        theme != nullptr ? theme->AsyncLoadingBackground().Color : engine::Color::Black();
    if (Background != nullptr) {
        Background->Color(ColorExtension::WithA(target, 0.0f));
    }
    _fadeInTween.Kill();
    const float duration = theme != nullptr ? theme->AsyncLoadingFadeInDuration() : 0.0f;
    _fadeInTween = engine::TweenManager::Default().Sequence();
    if (Background != nullptr) {
        _fadeInTween.Append(engine::TweenColor(*Background, target, duration));
    } else {
        // Fills the background's place in the sequence, so that the callback still comes when the
        // indicator's fades begin.
        _fadeInTween.AppendInterval(duration);
    }
    _fadeInTween.AppendCallback([this] { SetIndicatorActive(true); });
    // Both fades belong to the sequence, so that killing the fade-in stops them too.
    const float at = duration;
    if (Inner != nullptr) {
        _fadeInTween.Insert(at, engine::TweenFade(*Inner, 1.0f, kIndicatorFadeDuration));
    }
    if (Outer != nullptr) {
        _fadeInTween.Insert(at, engine::TweenFade(*Outer, 1.0f, kIndicatorFadeDuration));
    }
    // The callback above captures this, so the sequence is tied to the view's object.
    _fadeInTween.SetLink(gameObject());
}

void AsyncLoadingView::Update() {
    if (Outer != nullptr) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: -180 around z
        // in a frame of 0.02 seconds turns the square by -3.6 degrees.
        Outer->transform().Rotate(RotationVector * world().time().deltaTime());
    }
}

void AsyncLoadingView::OnAnyAsyncLoadingRemoved(AppEntity*) {
    if (GameEntity* entity = LinkedEntity()) {
        entity->isDestroyed(true);
    }
}

// A pooled view can be linked again, so the listener, the tween and the back entry must not
// outlast this use.
void AsyncLoadingView::OnDestroyed(GameEntity* entity) {
    EntityView::OnDestroyed(entity);
    DropListener();
    _fadeInTween.Kill();
    if (contexts() != nullptr) {
        GoBackActionsExtension::RemoveGoBackAction(contexts()->app(), BlockingEntry());
    }
}

// The object can go without OnDestroyed having run, so the listener and the tween are dropped here
// too. A back entry left behind is removed by GoBackSystem, which drops entries whose owner is
// gone.
void AsyncLoadingView::OnDestroy() {
    DropListener();
    _fadeInTween.Kill();
    EntityView::OnDestroy();
}

void AsyncLoadingView::DropListener() {
    // The entity may already have been destroyed elsewhere. Clearing the pointer afterwards makes
    // a second call do nothing.
    if (_listener != nullptr && _listener->isEnabled()) {
        _listener->Destroy();
    }
    _listener = nullptr;
}
