#pragma once

#include "screens/popups/EmojiPopupView.hpp"

class UiButton;

// After a failed level: the same level again, through the rate prompt when it is due or else through
// an interstitial.
class LevelFailPopupView : public EmojiPopupView {
public:
    static constexpr const char* AssetName = "LevelFailPopup";

    UiButton* ContinueButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void Cleanup(bool isPooled) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnContinue();
    void Restart();
};
