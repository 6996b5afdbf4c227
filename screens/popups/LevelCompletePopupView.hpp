#pragma once

#include "model/game/GameListeners.hpp"
#include "screens/popups/EmojiPopupView.hpp"

class BonusCurrencyView;
class UiButton;

// Congratulates the player and leads on to the next level, through the rate prompt when it is due or
// else through an interstitial. Its coin offer lasts from its link until it has left; once the
// multiplied payout is credited, the payout it shows is the one paid.
class LevelCompletePopupView : public EmojiPopupView, public IAnyCurrencyListener {
public:
    static constexpr const char* AssetName = "LevelCompletePopup";

    // Authored.
    UiButton* ContinueButton = nullptr;
    BonusCurrencyView* BonusCurrency = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void Cleanup(bool isPooled) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnAnyCurrency(GameEntity* entity, int32_t value) override;

protected:
    void OnDestroy() override;

private:
    void OnContinue();
    void StartNextLevel();
    void DropCurrencyListener();

    GameEntity* _currencyListener = nullptr;
};
