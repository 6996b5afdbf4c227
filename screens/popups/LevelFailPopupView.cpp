#include "screens/popups/LevelFailPopupView.hpp"

#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "screens/popups/PopupRules.hpp"
#include "services/ads/AdService.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiButton.hpp"

void LevelFailPopupView::Link(Contexts& contexts, GameEntity* entity) {
    EmojiPopupView::Link(contexts, entity);
    RandomEmoji(contexts.config().theme().LevelFailedEmojis());
    StartFailAnimation();
    RandomTitle("LevelFail.Title");
}

void LevelFailPopupView::Cleanup(bool isPooled) {
    StopEmoji();
    EmojiPopupView::Cleanup(isPooled);
}

void LevelFailPopupView::AddListeners() {
    if (ContinueButton != nullptr) {
        ContinueButton->AddClickListener(this, [this](UiButton&) { OnContinue(); });
    }
}

void LevelFailPopupView::RemoveListeners() {
    if (ContinueButton != nullptr) {
        ContinueButton->RemoveClickListener(this);
    }
}

void LevelFailPopupView::OnContinue() {
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = contexts.game();
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    const IGameConfig& config = contexts.config().game();
    if (PopupRules::IsRatePopupDue(level, config.RatePopupLevelStart(), config.RatePopupLevelInterval(),
                                   contexts.app().isAppRated())) {
        ViewGameContextExtension::CreateGamePopup(game, "RateUsPopup", true);
        Restart();
        return;
    }
    if (!AdService::Instance) {
        Restart();
        return;
    }
    RemoveListeners();
    AdService::Instance->ShowInterstitial("Level Fail", WhileShowing([this] { Restart(); }));
}

void LevelFailPopupView::Restart() {
    GameContext& game = Contexts::sharedInstance().game();
    game.ReplaceStartLevel(game.hasCurrentLevel() ? game.currentLevel().Value : 0);
    Close();
}
