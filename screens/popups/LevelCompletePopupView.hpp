#pragma once

#include "screens/popups/EmojiPopupView.hpp"

class BonusCurrencyView;
class UiButton;

// Congratulates the player and leads on to the next level, through the rate prompt when it is due or
// else through an interstitial. Its coin offer lasts from its link until it has left.
class LevelCompletePopupView : public EmojiPopupView {
public:
    static constexpr const char* AssetName = "LevelCompletePopup";

    // Authored.
    UiButton* ContinueButton = nullptr;
    BonusCurrencyView* BonusCurrency = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void Cleanup(bool isPooled) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnContinue();
    void StartNextLevel();
};
