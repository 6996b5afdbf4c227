/*
 * Runs the coin offer from opening to payout. BeginOffer draws the amount and the multiplier and
 * fills the labels; a click on the button asks for a rewarded video, and a successful result goes
 * to Claim, which pays the multiplied amount. EndOffer pays the base amount if nothing was
 * claimed. The open and claimed flags keep the two payouts exclusive, and the showing number ties
 * each video result to the offer that asked for it.
 */
#include "gameplay/currency/BonusCurrencyView.hpp"

#include <string>
#include <utility>

#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifetime.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/currency/CurrencyService.hpp"
#include "gameplay/currency/GameContextCurrencyExtensions.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/ads/AdService.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiLabel.hpp"

void BonusCurrencyView::Awake() {
    if (BonusButton != nullptr) {
        BonusButton->AddClickListener(this, [this](UiButton&) { GetBonusRewardedCurrency(); });
    }
}

void BonusCurrencyView::OnDestroy() {
    // The label may go in the same destruction; nothing after this touches it.
    MultiplierLabel = nullptr;
    // StopPulse resets the label's scale only while the pointer is set, so with it cleared above
    // this just kills the tween.
    StopPulse();
}

void BonusCurrencyView::BeginOffer(Contexts& contexts, GameEntity* popupEntity) {
    // Settling must come before the fields are overwritten, since EndOffer still pays the old
    // amount into the old contexts.
    if (_offerOpen) {
        EndOffer();
    }
    _contexts = &contexts;
    _popupEntity = engine::EntityRef<GameEntity>(popupEntity);
    _offerOpen = true;
    _claimed = false;
    ++_showing;
    if (MoneyViewFadeGroup != nullptr) {
        MoneyViewFadeGroup->alpha(0.0f);
    }
    if (BonusButton != nullptr) {
        BonusButton->gameObject().SetActive(true);
        BonusButton->IsInteractable = true;
    }
    GameContext& game = contexts.game();
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    // Drawn once per offer and kept, so the labels and whichever payout follows all use the same
    // amount.
    _currency = CurrencyService::CurrencyFromLevelComplete(contexts.config());
    _multiplier = CurrencyService::LevelCompleteMultiplier(level);
    if (BonusCurrency != nullptr) {
        // Appended rather than concatenated: GCC 12 misreads "+" + string as an overlapping copy.
        std::string text = "+";
        text += std::to_string(_currency);
        BonusCurrency->Text(std::move(text));
    }
    if (MultiplierLabel != nullptr) {
        std::string text = "Get x";
        text += std::to_string(_multiplier);
        MultiplierLabel->Text(std::move(text));
        StopPulse();
        // Only the tenfold offer pulses; level index 3 is the first to get it. One loop takes half
        // a second up to 1.1 and half a second back to 1.0, so a restart begins at the scale where
        // the last loop ended and shows no jump.
        if (_multiplier == 10) {
            engine::Transform& label = MultiplierLabel->gameObject().transform();
            _multiplierTween = engine::TweenManager::Default().Sequence();
            _multiplierTween.Append(engine::TweenScale(label, 1.1f, 0.5f))
                .Append(engine::TweenScale(label, 1.0f, 0.5f));
            _multiplierTween.SetLoops(-1, engine::LoopType::Restart);
            _multiplierTween.SetLink(MultiplierLabel->gameObject());
        }
    }
    if (BonusCurrencyWithRewarded != nullptr) {
        BonusCurrencyWithRewarded->Text(std::to_string(_multiplier * _currency));
    }
}

// Does nothing when no offer is open, so a repeated call cannot pay the base amount twice. An open
// offer also means that BeginOffer has set the contexts used here.
void BonusCurrencyView::EndOffer() {
    if (!_offerOpen) {
        return;
    }
    _offerOpen = false;
    // Together with the increment in BeginOffer this makes a number held by a pending video result
    // stale as soon as its offer closes.
    ++_showing;
    if (!_claimed) {
        GameContextCurrencyExtensions::CollectCurrency(_contexts->game(), _currency);
    }
    StopPulse();
    if (BonusButton != nullptr) {
        BonusButton->IsInteractable = true;
    }
}

void BonusCurrencyView::GetBonusRewardedCurrency() {
    if (!_offerOpen || _claimed || BonusButton == nullptr) {
        return;
    }
    // Locked while the video is pending, so further clicks do not ask for another one; either
    // callback unlocks it if the offer is still the same.
    BonusButton->IsInteractable = false;
    const int showing = _showing;
    // A result that arrives after this showing ended, or after the view went, is ignored: the popup
    // has already paid its base payout, and a second payout would be coins from nothing.
    const auto current = [this, showing] { return _offerOpen && _showing == showing; };
    auto onRewardedVideo = [this, current](bool success) {
        if (!current()) {
            return;
        }
        if (success) {
            Claim();
        }
        BonusButton->IsInteractable = true;
    };
    auto onRewardedVideoFailed = [this, current] {
        if (current()) {
            BonusButton->IsInteractable = true;
        }
    };
    // Both callbacks use this view's members, so they are tied to its alive token as well as to
    // the showing number.
    AdService::Instance->ShowRewardedVideo(Placement,
                                           engine::Guarded(AliveToken(), std::move(onRewardedVideo)),
                                           engine::Guarded(AliveToken(), std::move(onRewardedVideoFailed)));
}

void BonusCurrencyView::Claim() {
    if (MoneyViewFadeGroup != nullptr) {
        // The lambdas hold the group and not this view, and the link ties the fade to the group's
        // own object.
        engine::CanvasGroup* group = MoneyViewFadeGroup;
        engine::TweenManager::Default()
            .To<float>([group] { return group->alpha(); }, [group](float a) { group->alpha(a); }, 1.0f, 0.3f)
            .SetLink(group->gameObject());
    }
    const glm::vec2 from = glm::vec2(BonusButton->gameObject().transform().position());
    GameContextCurrencyExtensions::CollectCurrencyAt(_contexts->game(), from, _multiplier * _currency);
    BonusButton->gameObject().SetActive(false);
    // From here on EndOffer skips the base payout and further clicks are ignored. With 25 coins
    // and a multiplier of 3 the player gets 75 in all, not 100.
    _claimed = true;
}

// A killed pulse would leave the label at whatever size it had reached between 1.0 and 1.1, so the
// scale is put back by hand.
void BonusCurrencyView::StopPulse() {
    _multiplierTween.Kill();
    if (MultiplierLabel != nullptr) {
        MultiplierLabel->gameObject().transform().localScale(glm::vec3(1.0f));
    }
}
