#include "screens/popups/LevelCompletePopupView.hpp"

#include <string>

#include "gameplay/currency/BonusCurrencyView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiLabel.hpp"

void LevelCompletePopupView::Link(Contexts& contexts, GameEntity* entity) {
    EmojiPopupView::Link(contexts, entity);
    RandomEmoji(contexts.config().theme().LevelCompleteEmojis());
    StartSuccessAnimation();
    RandomTitle("LevelComplete.Title");
    PlaySound();
    if (BonusCurrency != nullptr) {
        BonusCurrency->BeginOffer(contexts, entity);
    }
    DropCurrencyListener();
    _currencyListener = contexts.game().CreateEntity();
    _currencyListener->AddAnyCurrencyListener(this);
}

void LevelCompletePopupView::Cleanup(bool isPooled) {
    // Only here has the popup left for good; a suspend under another popup keeps the offer open.
    if (BonusCurrency != nullptr) {
        BonusCurrency->EndOffer();
    }
    DropCurrencyListener();
    StopEmoji();
    EmojiPopupView::Cleanup(isPooled);
}

void LevelCompletePopupView::OnDestroy() {
    DropCurrencyListener();
    EmojiPopupView::OnDestroy();
}

void LevelCompletePopupView::OnAnyCurrency(GameEntity*, int32_t) {
    // The coins of a claim are credited after the claim itself; from then on the payout shown is the
    // one paid, not the base payout the offer started from.
    if (BonusCurrency == nullptr || !BonusCurrency->claimed() || BonusCurrency->BonusCurrency == nullptr) {
        return;
    }
    std::string paid = "+";
    paid += std::to_string(BonusCurrency->currency() * BonusCurrency->multiplier());
    BonusCurrency->BonusCurrency->Text(std::move(paid));
}

void LevelCompletePopupView::DropCurrencyListener() {
    if (_currencyListener != nullptr && _currencyListener->isEnabled()) {
        _currencyListener->Destroy();
    }
    _currencyListener = nullptr;
}

void LevelCompletePopupView::AddListeners() {
    if (ContinueButton != nullptr) {
        ContinueButton->AddClickListener(this, [this](UiButton&) { OnContinue(); });
    }
}

void LevelCompletePopupView::RemoveListeners() {
    if (ContinueButton != nullptr) {
        ContinueButton->RemoveClickListener(this);
    }
}

void LevelCompletePopupView::OnContinue() {
    ContinueAfterAd("continue", false, [this] { StartNextLevel(); });
}

void LevelCompletePopupView::StartNextLevel() {
    GameContext& game = contexts()->game();
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    game.ReplaceStartLevel(level + 1);
    Close();
}
