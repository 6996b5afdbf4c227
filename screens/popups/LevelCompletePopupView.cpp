#include "screens/popups/LevelCompletePopupView.hpp"

#include "gameplay/currency/BonusCurrencyView.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "screens/popups/PopupRules.hpp"
#include "services/ads/AdService.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiButton.hpp"

void LevelCompletePopupView::Link(Contexts& contexts, GameEntity* entity) {
    EmojiPopupView::Link(contexts, entity);
    RandomEmoji(contexts.config().theme().LevelCompleteEmojis());
    StartSuccessAnimation();
    RandomTitle("LevelComplete.Title");
    PlaySound();
    if (BonusCurrency != nullptr) {
        BonusCurrency->BeginOffer(entity);
    }
}

void LevelCompletePopupView::Cleanup(bool isPooled) {
    // Only here has the popup left for good; a suspend under another popup keeps the offer open.
    if (BonusCurrency != nullptr) {
        BonusCurrency->EndOffer();
    }
    StopEmoji();
    EmojiPopupView::Cleanup(isPooled);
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
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = contexts.game();
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    const IGameConfig& config = contexts.config().game();
    if (PopupRules::IsRatePopupDue(level, config.RatePopupLevelStart(), config.RatePopupLevelInterval(),
                                   contexts.app().isAppRated())) {
        ViewGameContextExtension::CreateGamePopup(game, "RateUsPopup", false);
        StartNextLevel();
        return;
    }
    if (!AdService::Instance) {
        StartNextLevel();
        return;
    }
    RemoveListeners();
    AdService::Instance->ShowInterstitial("continue", WhileShowing([this] { StartNextLevel(); }));
}

void LevelCompletePopupView::StartNextLevel() {
    GameContext& game = Contexts::sharedInstance().game();
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    game.ReplaceStartLevel(level + 1);
    Close();
}
