#pragma once

#include "screens/popups/EmojiPopupView.hpp"

class UiButton;

// After the last level: play starts again from the first, through an interstitial.
class AllLevelsCompletePopupView : public EmojiPopupView {
public:
    static constexpr const char* AssetName = "AllLevelCompletePopup";

    UiButton* ContinueButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void Cleanup(bool isPooled) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnContinue();
    void StartFirstLevel();
};
