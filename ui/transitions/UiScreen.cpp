/*
 * Slides a screen sideways by animating its anchors between three places: right of the parent,
 * filling it, and left of it. Show and Resume bring it to the middle and attach listeners on
 * completion; Hide sends it right and Suspend left, both detaching listeners before they move.
 * Each of the four kills all tweens first, the drag included, so a released gesture continues from
 * where the finger left the screen. Drag steps through a sequence of its own by position instead
 * of letting time drive it.
 */
#include "ui/transitions/UiScreen.hpp"

#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/RectTransformTweens.hpp"
#include "engine/ecs/EntityLink.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"
#include "ui/transitions/IModalDelegate.hpp"

namespace {

// Anchors are fractions of the parent, and each pair is exactly one parent wide. From x 1 to 2 the
// screen lies just past the right edge, from 0 to 1 it fills the parent, from -1 to 0 it lies just
// past the left edge.
constexpr glm::vec2 kRightMin{1.0f, 0.0f};
constexpr glm::vec2 kRightMax{2.0f, 1.0f};
constexpr glm::vec2 kOnMin{0.0f, 0.0f};
constexpr glm::vec2 kOnMax{1.0f, 1.0f};
constexpr glm::vec2 kLeftMin{-1.0f, 0.0f};
constexpr glm::vec2 kLeftMax{0.0f, 1.0f};

}  // namespace

void UiScreen::Awake() {
    auto& rect = engine::RectTransform::Ensure(gameObject());
    rect.anchorMin(kRightMin);
    rect.anchorMax(kRightMax);
}

void UiScreen::OnDestroy() {
    KillTweens();
}

// The flag separates "not looked up yet" from "looked up and absent", so a screen without a
// delegate searches only once.
IModalDelegate* UiScreen::Delegate() {
    if (!_delegateLookedUp) {
        _delegate = GetComponent<IModalDelegate>();
        _delegateLookedUp = true;
    }
    return _delegate;
}

GameEntity* UiScreen::LinkedEntity() const {
    auto* link = GetComponent<engine::EntityLink>();
    return link != nullptr ? static_cast<GameEntity*>(link->entity()) : nullptr;
}

bool UiScreen::CanGoBack() const {
    const GameEntity* entity = LinkedEntity();
    return BackButton != nullptr && BackButton->gameObject().activeSelf() && entity != nullptr &&
           entity->isEnabled();
}

// GoBack changes the entity and is not const, hence the cast for the callback. Hide builds the
// entry again to name the one that Show added.
GoBackAction UiScreen::GoBackEntry() const {
    auto* self = const_cast<UiScreen*>(this);
    return GoBackAction(*this, GoBackKind::GoBack, [self] { self->GoBack(); });
}

// Only flags the entity; the slide out is not started here.
void UiScreen::GoBack() {
    if (GameEntity* entity = LinkedEntity(); entity != nullptr && entity->isEnabled()) {
        entity->isDestroyed(true);
    }
}

void UiScreen::OnBackButtonClicked(UiImageButton&) {
    GoBack();
}

void UiScreen::AddListeners() {
    if (BackButton != nullptr) {
        BackButton->AddClickListener(this, [this](UiImageButton& button) { OnBackButtonClicked(button); });
    }
}

void UiScreen::RemoveListeners() {
    if (BackButton != nullptr) {
        BackButton->RemoveAllClickListeners();
    }
}

// The drag handle is also reset, so that the next Drag call finds no active sequence and builds
// one from the screen's position at that time.
void UiScreen::KillTweens() {
    _showTween.Kill();
    _hideTween.Kill();
    _suspendTween.Kill();
    _resumeTween.Kill();
    _dragTween.Kill();
    _dragTween = {};
}

// Both anchors share duration and ease, which keeps the screen one parent wide all the way:
// halfway in from the right they stand at 0.5 and 1.5. Without a theme the duration is 0, yet
// completion still goes through the sequence.
engine::SequenceHandle UiScreen::Slide(glm::vec2 anchorMin, glm::vec2 anchorMax,
                                       std::function<void()> onComplete) {
    auto& rect = engine::RectTransform::Ensure(gameObject());
    const IThemeConfig* theme = uiElement() != nullptr ? uiElement()->Theme() : nullptr;
    const float duration = theme != nullptr ? theme->ScreenAnimationDuration() : 0.0f;
    const engine::Ease ease = theme != nullptr ? theme->ScreenAnimationEase() : engine::Ease::OutQuad;
    engine::SequenceHandle sequence = engine::TweenManager::Default().Sequence();
    sequence.Append(engine::TweenAnchorMin(rect, anchorMin, duration).SetEase(ease))
        .Join(engine::TweenAnchorMax(rect, anchorMax, duration).SetEase(ease));
    sequence.SetLink(gameObject()).OnComplete(std::move(onComplete));
    return sequence;
}

void UiScreen::Show(Callback onComplete) {
    KillTweens();
    // Unlike a popup, a screen that cannot go back adds no entry at all, not even a blocking one.
    // The entry is added before the slide, so the back key does not wait for it.
    if (CanGoBack()) {
        GoBackActionsExtension::AddGoBackAction(_contexts.app(), GoBackEntry());
    }
    _showTween = Slide(kOnMin, kOnMax, [this, onComplete = std::move(onComplete)] {
        AddListeners();
        if (IModalDelegate* delegate = Delegate()) {
            delegate->AddListeners();
        }
        if (onComplete) {
            onComplete(*this);
        }
    });
}

void UiScreen::Hide(Callback onComplete) {
    KillTweens();
    RemoveListeners();
    if (IModalDelegate* delegate = Delegate()) {
        delegate->RemoveListeners();
    }
    // Not tied to CanGoBack: the button may have been switched off or the entity destroyed since
    // Show, and the entry must go all the same.
    GoBackActionsExtension::RemoveGoBackAction(_contexts.app(), GoBackEntry());
    _hideTween = Slide(kRightMin, kRightMax, [this, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete(*this);
        }
    });
}

// Leaves the back key entry where it is, which is why Resume adds none.
void UiScreen::Suspend(Callback onComplete) {
    KillTweens();
    RemoveListeners();
    if (IModalDelegate* delegate = Delegate()) {
        delegate->RemoveListeners();
    }
    _suspendTween = Slide(kLeftMin, kLeftMax, [this, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete(*this);
        }
    });
}

void UiScreen::Resume(Callback onComplete) {
    KillTweens();
    _resumeTween = Slide(kOnMin, kOnMax, [this, onComplete = std::move(onComplete)] {
        AddListeners();
        if (IModalDelegate* delegate = Delegate()) {
            delegate->AddListeners();
        }
        if (onComplete) {
            onComplete(*this);
        }
    });
}

// The setup runs only on the first call of a gesture, and the state counts only then; later calls
// just move the sequence until KillTweens ends it. Listeners go off here so that a drag cannot
// click the back button, and within this class only a completed Show or Resume attaches them
// again.
void UiScreen::Drag(float x, ModalState state) {
    if (!_dragTween.IsActive()) {
        RemoveListeners();
        if (IModalDelegate* delegate = Delegate()) {
            delegate->RemoveListeners();
        }
        glm::vec2 min;
        glm::vec2 max;
        // The targets are where each screen would end if the swipe went through: the shown one off
        // to the right, the suspended one from the left into the middle.
        if (state == ModalState::Show) {
            min = kRightMin;
            max = kRightMax;
        } else if (state == ModalState::Suspend) {
            min = kOnMin;
            max = kOnMax;
        } else {
            return;
        }
        auto& rect = engine::RectTransform::Ensure(gameObject());
        _dragTween = engine::TweenManager::Default().Sequence();
        _dragTween.Append(engine::TweenAnchorMin(rect, min, 1.0f).SetEase(engine::Ease::Linear))
            .Join(engine::TweenAnchorMax(rect, max, 1.0f).SetEase(engine::Ease::Linear));
        // Without this, reaching the end would finish the sequence, and the finger could not pull
        // the screen back.
        _dragTween.SetAutoKill(false).SetLink(gameObject());
    }
    // The sequence is linear and one second long, so a time of x is also the fraction of the way.
    // At 0.25 a top screen that started at rest spans 0.25 to 1.25 and the one below spans -0.75
    // to 0.25, edge to edge.
    _dragTween.Goto(x);
}
