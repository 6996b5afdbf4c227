#include "screens/popups/AllLevelsCompletePopupView.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "ui/buttons/UiButton.hpp"

void AllLevelsCompletePopupView::Link(Contexts& contexts, GameEntity* entity) {
    EmojiPopupView::Link(contexts, entity);
    RandomEmoji(contexts.config().theme().LevelCompleteEmojis());
    StartSuccessAnimation();
    PlaySound();
}

void AllLevelsCompletePopupView::Cleanup(bool isPooled) {
    StopEmoji();
    EmojiPopupView::Cleanup(isPooled);
}

void AllLevelsCompletePopupView::AddListeners() {
    if (ContinueButton != nullptr) {
        ContinueButton->AddClickListener(this, [this](UiButton&) { OnContinue(); });
    }
}

void AllLevelsCompletePopupView::RemoveListeners() {
    if (ContinueButton != nullptr) {
        ContinueButton->RemoveAllClickListeners();
    }
}

void AllLevelsCompletePopupView::OnContinue() {
    ContinueAfterAd("continue", std::nullopt, [this] { StartFirstLevel(); });
}

void AllLevelsCompletePopupView::StartFirstLevel() {
    // The level request is unique and already held from the level before; a second holder would be
    // refused, so the request is replaced.
    contexts()->game().ReplaceStartLevel(0);
    Close();
}
