#pragma once

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;
class UiButton;
class UiLabel;

// The coin offer of the level-complete popup: the base payout, or that payout times the level's
// multiplier after a rewarded video. One offer per showing of the popup, from its link until it has
// left; a suspend and resume in between (another popup on top) neither pays nor draws again.
class BonusCurrencyView : public engine::Behaviour {
public:
    static constexpr const char* Placement = "bonus_currency_level_complete";

    // Authored.
    UiButton* BonusButton = nullptr;
    UiLabel* BonusCurrency = nullptr;
    UiLabel* MultiplierLabel = nullptr;
    UiLabel* BonusCurrencyWithRewarded = nullptr;
    engine::CanvasGroup* MoneyViewFadeGroup = nullptr;

    // A new showing for the popup's entity, paid into the popup's contexts; an offer still open for an
    // earlier showing is settled first.
    void BeginOffer(Contexts& contexts, GameEntity* popupEntity);
    // The popup has left: the base payout unless the multiplied one was claimed.
    void EndOffer();

    bool offerOpen() const { return _offerOpen; }
    bool claimed() const { return _claimed; }
    int currency() const { return _currency; }
    int multiplier() const { return _multiplier; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetBonusRewardedCurrency();
    void Claim();
    void StopPulse();

    Contexts* _contexts = nullptr;
    engine::EntityRef<GameEntity> _popupEntity;
    bool _offerOpen = false;
    bool _claimed = false;
    int _currency = 0;
    int _multiplier = 1;
    // Changes with every offer, so that a late reward of an earlier showing is told apart.
    int _showing = 0;
    engine::SequenceHandle _multiplierTween;
};
