/*
 * Linking draws an emoji and a title and starts the breathing loop, and Continue passes Restart to
 * ContinueAfterAd, which decides when it runs.
 */
#include "screens/popups/LevelFailPopupView.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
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
    // Passing true asks for a pooled rate popup when one is due.
    ContinueAfterAd("Level Fail", true, [this] { Restart(); });
}

void LevelFailPopupView::Restart() {
    GameContext& game = contexts()->game();
    // Without a current level, level 0 is requested. The request is replaced before Close marks
    // the popup's entity destroyed.
    game.ReplaceStartLevel(game.hasCurrentLevel() ? game.currentLevel().Value : 0);
    Close();
}
