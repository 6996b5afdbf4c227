/*
 * Drives what a popup with an emoji does from showing to closing: a looping tween sequence on the
 * emoji, a title drawn at random from a localized list, a sound, and the way on to the next step.
 * Derived views call these helpers from their Link, once contexts() is there to read config and
 * audio from. The two animations share one sequence handle, so starting either stops the other. A
 * press on Continue goes through ContinueAfterAd, which ends in the view's own callback, and that
 * callback calls Close to mark the linked entity destroyed.
 */
#include "screens/popups/EmojiPopupView.hpp"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/ecs/EntityRef.hpp"
#include "engine/log/Logger.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifetime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/app/AppLocalizationExtension.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "screens/popups/PopupRules.hpp"
#include "services/ads/AdService.hpp"
#include "services/random/ListExtensions.hpp"
#include "services/random/RandomService.hpp"
#include "shell/assets/Assets.hpp"
#include "shell/assets/AudioContextExtensions.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiLabelRow.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("Popups");
}

}  // namespace

void EmojiPopupView::Awake() {
    // The jump tween moves anchoredPosition, so the authored place is recorded here, before any
    // animation has run, and later showings start from it.
    if (EmojiTransform != nullptr) {
        _initialEmojiPosition = EmojiTransform->anchoredPosition();
    }
}

void EmojiPopupView::OnDestroy() {
    StopEmoji();
    ModalUiPopup::OnDestroy();
}

void EmojiPopupView::RandomEmoji(const std::vector<std::string>& names) {
    // With no names the picture set when the popup was built stays.
    if (Emoji == nullptr || names.empty()) {
        return;
    }
    Emoji->Sprite(UiAssets::Sprite(RandomService::View->Element(names)));
}

void EmojiPopupView::StopEmoji() {
    _emojiSequence.Kill();
}

void EmojiPopupView::StartSuccessAnimation() {
    if (EmojiTransform == nullptr) {
        return;
    }
    engine::RectTransform& rect = *EmojiTransform;
    engine::Transform& transform = rect.gameObject().transform();
    // A looping sequence can be stopped anywhere in its cycle, so position, scale and rotation go
    // back to rest before new tweens are built on them.
    rect.anchoredPosition(_initialEmojiPosition);
    transform.localScale(glm::vec3(1.0f));
    transform.localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    StopEmoji();
    const IViewConfig& config = contexts()->config().view();
    engine::TweenManager& tweens = engine::TweenManager::Default();
    _emojiSequence = tweens.Sequence();
    _emojiSequence
        .Append(engine::TweenScale(transform, glm::vec3(1.05f, 0.95f, 1.0f),
                                   config.SuccessEmojiSqueezeInDuration()))
        .Append(engine::TweenScale(transform, glm::vec3(1.0f), config.SuccessEmojiSqueezeOutDuration()))
        .AppendInterval(config.SuccessEmojiRotationDelay());
    const auto& rotations = config.SuccessEmojiJumpRotations();
    const auto& durations = config.SuccessEmojiJumpRotationDurations();
    // Rotations and durations are paired by index and the shorter list decides: four angles with
    // three durations give three turns, and the fourth angle is not used.
    for (std::size_t i = 0; i < std::min(rotations.size(), durations.size()); ++i) {
        _emojiSequence.Append(
            engine::TweenLocalRotate(transform, glm::vec3(0.0f, 0.0f, rotations[i]), durations[i]));
    }
    engine::RectTransform* target = &rect;
    // The end value is absolute: a rest height of 100 and a jump height of 40 tween y to 140. The
    // setter writes y alone and keeps the current x.
    auto jump = tweens
                    .To<float>([target] { return target->anchoredPosition().y; },
                               [target](float y) {
                                   target->anchoredPosition({target->anchoredPosition().x, y});
                               },
                               _initialEmojiPosition.y + config.SuccessEmojiJumpHeight(),
                               config.SuccessEmojiJumpDuration())
                    .SetEase(engine::Easing(config.SuccessEmojiJumpCurve()));
    // Inserted at time zero, the jump runs alongside the squeeze; appended, it would wait for the
    // last rotation.
    _emojiSequence.Insert(0.0f, jump);
    // The loop has no end of its own; it runs until StopEmoji kills it or the linked game object
    // ends it.
    _emojiSequence.SetLoops(-1, engine::LoopType::Restart);
    _emojiSequence.SetLink(rect.gameObject());
}

void EmojiPopupView::StartFailAnimation() {
    if (EmojiTransform == nullptr) {
        return;
    }
    engine::Transform& transform = EmojiTransform->gameObject().transform();
    // This animation changes scale only, so scale is all it resets.
    transform.localScale(glm::vec3(1.0f));
    StopEmoji();
    const IViewConfig& config = contexts()->config().view();
    _emojiSequence = engine::TweenManager::Default().Sequence();
    _emojiSequence
        .Append(
            engine::TweenScale(transform, glm::vec3(1.05f, 0.95f, 1.0f), config.FailEmojiSqueezeInDuration()))
        .Append(engine::TweenScale(transform, glm::vec3(1.0f), config.FailEmojiSqueezeOutDuration()));
    _emojiSequence.SetLoops(-1, engine::LoopType::Restart);
    _emojiSequence.SetLink(EmojiTransform->gameObject());
}

void EmojiPopupView::RandomTitle(const std::string& key) {
    if (Label == nullptr) {
        return;
    }
    std::optional<std::string> list = AppLocalizationExtension::Localize(contexts()->app(), key);
    if (!list) {
        return;
    }
    std::vector<std::string> entries = PopupRules::TitleEntries(*list);
    if (entries.empty()) {
        Log().Warn("the text \"" + key + "\" lists no title; keeping the popup's own");
        return;
    }
    // The text now comes from the draw, not from a key, so the label is marked as not localizable
    // before it is set.
    Label->IsLocalizable = false;
    Label->Text(ListExtensions::Random(entries));
    // Every entry sets the size, so the title does not grow or shrink from one showing to the next.
    if (TitleRow != nullptr) {
        // The list is moved away here, so the draw above has to come first.
        TitleRow->Variants(*Label, std::move(entries));
    }
}

void EmojiPopupView::PlaySound() {
    AudioContext& audio = contexts()->audio();
    if (Sound.empty() || !audio.hasGameAudioSource()) {
        return;
    }
    if (auto clip = Assets::Load<const engine::AudioClip>(Sound)) {
        GameAudioContextExtenstion::CreateGameAudio(audio, std::move(clip));
    }
}

void EmojiPopupView::Close() {
    // Closing only sets a flag on the entity. A second call finds the flag set and does nothing,
    // as does a call with no linked entity.
    if (GameEntity* entity = LinkedEntity();
        entity != nullptr && entity->isEnabled() && !entity->isDestroyed()) {
        entity->isDestroyed(true);
    }
}

std::function<void()> EmojiPopupView::WhileShowing(std::function<void()> action) {
    // The entity is noted now, not when the action runs: by then the view may be linked to another
    // one. The alive token covers the other case, a view destroyed while its action still waits.
    engine::EntityRef<GameEntity> showing(LinkedEntity());
    return engine::Guarded(AliveToken(), [showing, action = std::move(action)] {
        GameEntity* entity = showing.get();
        if (entity != nullptr && !entity->isDestroyed()) {
            action();
        }
    });
}

void EmojiPopupView::ContinueAfterAd(const std::string& placement, std::optional<bool> rateUsPooled,
                                     std::function<void()> proceed) {
    Contexts& all = *contexts();
    GameContext& game = all.game();
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    const IGameConfig& config = all.config().game();
    // Without rateUsPooled the test stops at once. When the prompt is due it is created first,
    // then proceed runs directly, with no ad and no guard, since nothing can close the popup in
    // between.
    if (rateUsPooled && PopupRules::IsRatePopupDue(level, config.RatePopupLevelStart(),
                                                   config.RatePopupLevelInterval(), all.app().isAppRated())) {
        ViewGameContextExtension::CreateGamePopup(game, "RateUsPopup", *rateUsPooled);
        proceed();
        return;
    }
    // One continue per showing: a second press while the ad runs would start two levels.
    RemoveListeners();
    AdService::Instance->ShowInterstitial(placement, WhileShowing(std::move(proceed)));
}
