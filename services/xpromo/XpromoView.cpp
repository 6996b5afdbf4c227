/*
 * Drives a promotion card from a list of entries that is filtered once on waking. Enabling picks a
 * random entry, shows it and starts the fly-in; from then on each clip end advances the index, and
 * a click opens whichever entry the index points to. An empty list turns all of these paths into
 * no-ops apart from hiding the card. The resting position, rotation and scale recorded on waking
 * are the reference for every later animation and press effect.
 */
#include "services/xpromo/XpromoView.hpp"

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/RectTransformTweens.hpp"
#include "engine/log/Logger.hpp"
#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/video/VideoClip.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "model/config/IServiceConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/random/RandomService.hpp"
#include "services/xpromo/XpromoEntryExtension.hpp"
#include "shell/assets/Assets.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

constexpr float kInsertAt = 0.15f;
constexpr float kFlyDuration = 0.8f;
constexpr float kFadeDuration = 0.3f;
constexpr float kPressedScale = 0.95f;

}  // namespace

void XpromoView::Awake() {
    _rect = &engine::RectTransform::Ensure(gameObject());
    _group = GetComponent<engine::CanvasGroup>();
    if (_group == nullptr) {
        _group = &gameObject().AddComponent<engine::CanvasGroup>();
    }
    // Must be read before the first fly-in displaces the card, because the tweens return to these
    // values.
    _initialPosition = _rect->anchoredPosition();
    _initialRotation = transform().localEulerAngles();
    _initialScale = transform().localScale();

    ConfigContext& config = _contexts.config();
    const std::string self = engine::Platform::Current().identifier();
    if (config.hasServiceConfig() && config.serviceConfig().value != nullptr) {
        for (const XpromoEntry& entry : config.serviceConfig().value->XpromoEntries()) {
            // The game never advertises itself.
            if (entry.GooglePlayAppId != self) {
                _entries.push_back(entry);
            }
        }
    }
    if (_entries.empty()) {
        engine::Logger::Get("XpromoView").Warn("no game to promote besides this one; the card stays hidden");
    }
    if (VideoPlayer != nullptr) {
        _clipEndListener =
            VideoPlayer->AddLoopPointReachedListener([this](engine::VideoPlayer&) { OnClipEnded(); });
    }
}

void XpromoView::OnEnable() {
    if (_entries.empty()) {
        Hide(true);
        return;
    }
    // Leaves alpha alone; PlayShowAnimation sets it to 0 and fades it in.
    Hide(false);
    const int count = static_cast<int>(_entries.size());
    _index = RandomService::View->Int(0, count);
    ShowEntry(_index);
    PlayShowAnimation();
}

void XpromoView::OnDisable() {
    // May stop the card halfway. The next enable starts again from the recorded resting pose, so
    // no offset builds up.
    _showSequence.Kill();
}

void XpromoView::OnDestroy() {
    _showSequence.Kill();
    // The listener captures this object, so it has to be removed before the object goes; 0 means
    // none was added.
    if (VideoPlayer != nullptr && _clipEndListener != 0) {
        VideoPlayer->RemoveLoopPointReachedListener(_clipEndListener);
    }
}

void XpromoView::OnApplicationPause(bool paused) {
    if (!paused && !_entries.empty() && VideoPlayer != nullptr) {
        VideoPlayer->Play();
    }
}

void XpromoView::Hide(bool hidden) {
    if (hidden) {
        _group->alpha(0.0f);
    }
    _group->blocksRaycasts(!hidden);
    _group->interactable(!hidden);
    if (hidden && VideoPlayer != nullptr) {
        VideoPlayer->Stop();
    }
}

// The index isn't checked here: callers must pass one within a non-empty list. An entry without a
// clip name clears the player's clip, so the previous game's video doesn't stay under the new
// title.
void XpromoView::ShowEntry(int index) {
    const XpromoEntry& entry = _entries[static_cast<std::size_t>(index)];
    if (VideoPlayer != nullptr) {
        VideoPlayer->clip(entry.VideoClip.empty() ? nullptr
                                                  : Assets::Find<const engine::VideoClip>(entry.VideoClip));
        VideoPlayer->Play();
    }
    if (Title != nullptr) {
        Title->Text(entry.Name);
    }
}

void XpromoView::PlayShowAnimation() {
    // An earlier sequence still running would fight the new one over the same position, rotation
    // and alpha.
    _showSequence.Kill();
    // The card is placed at its starting pose at once, since the tweens begin only at 0.15 s. The
    // fade then ends at 0.45 s and the flight at 0.95 s. With the default offset, a resting
    // position of (0, 0) starts at (600, -400); the z part is dropped.
    _rect->anchoredPosition(_initialPosition + glm::vec2(ShowAnimationPositionOffset));
    transform().localEulerAngles(ShowAnimationRotationOffset);
    _group->alpha(0.0f);
    engine::TweenManager& tweens = engine::TweenManager::Default();
    _showSequence = tweens.Sequence();
    _showSequence.Insert(
        kInsertAt,
        engine::TweenAnchoredPosition(*_rect, _initialPosition, kFlyDuration).SetEase(engine::Ease::OutExpo));
    _showSequence.Insert(kInsertAt, engine::TweenLocalRotate(transform(), _initialRotation, kFlyDuration,
                                                             engine::RotateMode::Euler)
                                        .SetEase(engine::Ease::OutExpo));
    _showSequence.Insert(kInsertAt, engine::TweenFade(*_group, 1.0f, kFadeDuration));
    _showSequence.SetLink(gameObject());
}

void XpromoView::OnClipEnded() {
    if (_entries.empty()) {
        return;
    }
    // Wraps around: with three entries, index 2 goes to (2 + 1) % 3 = 0. A single entry stays at 0
    // and its clip starts over.
    _index = (_index + 1) % static_cast<int>(_entries.size());
    ShowEntry(_index);
}

void XpromoView::OnPointerDown(engine::PointerEventData&) {
    // Scales from the recorded size, not the current one, so repeated presses don't shrink the
    // card further.
    transform().localScale(_initialScale * kPressedScale);
}

void XpromoView::OnPointerUp(engine::PointerEventData&) {
    transform().localScale(_initialScale);
}

void XpromoView::OnPointerClick(engine::PointerEventData&) {
    if (!_entries.empty()) {
        XpromoEntryExtension::Open(_entries[static_cast<std::size_t>(_index)]);
    }
}
