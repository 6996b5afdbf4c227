/*
 * Once linked, the popup picks a face from the theme's list and a title, starts its success
 * animation and opens the coin offer. A press on the button goes through ContinueAfterAd, which is
 * handed StartNextLevel to run. The authored pointers may be null, and the step that needs one is
 * then skipped.
 */
#include "screens/popups/LevelCompletePopupView.hpp"

#include "gameplay/currency/BonusCurrencyView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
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
    ContinueAfterAd("continue", false, [this] { StartNextLevel(); });
}

// The start level is written before Close, so nothing of the view is needed afterwards. With
// current level 4 it asks for 5; with no current level it counts from 0 and asks for 1.
void LevelCompletePopupView::StartNextLevel() {
    GameContext& game = Contexts::sharedInstance().game();
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    game.ReplaceStartLevel(level + 1);
    Close();
}
