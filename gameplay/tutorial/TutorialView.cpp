/*
 * Plays the drag hint as a looping tween sequence driven by game events. A drag event shows the
 * object, rebuilds the loop for the new anchor and direction, and leaves it paused until a delayed
 * call starts it. Removing the drag kills the loop and fades the hand out before its object is
 * deactivated. A level event only sets the delay that the next drag reads, so it has to arrive
 * before that drag to have an effect.
 */
#include "gameplay/tutorial/TutorialView.hpp"

#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/tutorial/TutorialHandLook.hpp"
#include "gameplay/tutorial/TutorialHandSprites.hpp"
#include "model/contexts/Contexts.hpp"

TutorialView& TutorialView::Create(engine::GameObject& parent, Contexts& contexts,
                                   const TutorialHandLook& look) {
    engine::GameObject& object = parent.CreateChild("TutorialHand");
    engine::GameObject& handObject = object.CreateChild("Hand");
    auto& hand = handObject.AddComponent<engine::SpriteRenderer>();
    hand.sortingOrder(look.SortingOrder);
    auto& view = object.AddComponent<TutorialView>(contexts);
    view._hand = &hand;
    view._fingerUp = TutorialHandSprites::Paint(look, false);
    view._fingerDown = TutorialHandSprites::Paint(look, true);
    view._duration = look.Duration;
    view._ease = look.DragEase;
    view._pathType = look.DragPath;
    hand.sprite(view._fingerUp);
    hand.alpha(0.0f);
    return view;
}

// The listeners sit on an entity of their own, so events come through the game context and can
// wake the object that is deactivated here.
void TutorialView::Awake() {
    _gameListener = _contexts->game().CreateEntity();
    _gameListener->AddAnyTutorialDragListener(this);
    _gameListener->AddAnyTutorialDragRemovedListener(this);
    _gameListener->AddAnyCurrentLevelListener(this);
    gameObject().SetActive(false);
}

// The entity holds pointers to this view, so it is destroyed with it; the check covers an entity
// that is already gone.
void TutorialView::OnDestroy() {
    _sequence.Kill();
    _showHideTween.Kill();
    if (_gameListener != nullptr && _gameListener->isEnabled()) {
        _gameListener->Destroy();
    }
    _gameListener = nullptr;
}

void TutorialView::OnAnyCurrentLevel(GameEntity*, int32_t) {
    _delay = LevelStartDelay;
}

void TutorialView::UpdateVisible() {
    const bool visible = _contexts != nullptr && _contexts->game().hasTutorialDrag();
    if (visible == _visible || _hand == nullptr) {
        return;
    }
    _visible = visible;
    _sequence.Kill();
    // This comes before SetActive(true), so a hide callback run by the kill cannot leave a newly
    // shown hand inactive.
    _showHideTween.Kill(true);
    _showHideTween = engine::TweenFade(*_hand, visible ? 1.0f : 0.0f, ShowHideSeconds);
    if (visible) {
        gameObject().SetActive(true);
    } else {
        engine::ObjectRef<TutorialView> self(*this);
        _showHideTween.OnComplete([self] {
            if (self.alive()) {
                self->gameObject().SetActive(false);
            }
        });
    }
}

void TutorialView::OnAnyTutorialDrag(GameEntity*, const glm::ivec2& direction, const glm::vec3& anchor) {
    if (_hand == nullptr) {
        return;
    }
    // The drag covers one step: anchor (2, 3, 0) with direction (-1, 0) ends at (1, 3, 0).
    const glm::vec3 end =
        anchor + glm::vec3(static_cast<float>(direction.x), static_cast<float>(direction.y), 0.0f);
    UpdateVisible();
    // Needed even after UpdateVisible, which returns early when the hand is already visible and
    // then leaves the old loop running. The show fade is dropped as well, since the loop fades the
    // same alpha itself.
    _sequence.Kill();
    _showHideTween.Kill();
    _hand->alpha(0.0f);
    engine::Transform& hand = _hand->transform();
    hand.localPosition(anchor);

    engine::ObjectRef<TutorialView> self(*this);
    const auto showSprite = [self](bool pressed) {
        return [self, pressed] {
            if (self.alive() && self->_hand != nullptr) {
                self->_hand->sprite(pressed ? self->_fingerDown : self->_fingerUp);
            }
        };
    };
    engine::TweenHandle drag = engine::TweenLocalPath(hand, std::vector<glm::vec3>{anchor, end}, _duration,
                                                      _pathType, PathResolution);
    drag.SetEase(_ease);
    // With a duration of 0.6 one pass lasts 0.3 + 0.01 + 0.6 + 0.3 + 0.3 = 1.51 seconds.
    _sequence = engine::TweenManager::Default().Sequence();
    _sequence.AppendCallback(showSprite(false))
        .Append(engine::TweenFade(*_hand, 1.0f, FadeSeconds))
        .AppendInterval(PressSeconds)
        .AppendCallback(showSprite(true))
        .Append(drag)
        .AppendCallback(showSprite(false))
        .AppendInterval(LiftSeconds)
        .Append(engine::TweenFade(*_hand, 0.0f, FadeSeconds));
    // A loop killed in mid-drag would leave the pressed sprite on, so the kill callback restores
    // the raised finger.
    _sequence.SetLoops(-1, engine::LoopType::Restart).SetLink(gameObject()).OnKill(showSprite(false));
    _sequence.Pause();

    // The start waits out the level's first second on unscaled time; whichever loop is current when it
    // fires is the one that plays.
    engine::TweenManager::Default().DelayedCall(
        _delay,
        [self] {
            if (self.alive()) {
                // Later drags on the same level start without the wait. Two drags at 0.0 and 0.4
                // seconds both wait one second: the first call starts the second drag's loop at
                // 1.0, and the call at 1.4 finds it already playing.
                self->_delay = 0.0f;
                self->PlaySequenceIfAlive();
            }
        },
        true);
}

void TutorialView::PlaySequenceIfAlive() {
    // A start still pending when the drag was removed finds its loop killed: the hand stays hidden.
    if (_visible && _sequence.IsActive()) {
        _sequence.Play();
    }
}

void TutorialView::OnAnyTutorialDragRemoved(GameEntity*) {
    UpdateVisible();
}
