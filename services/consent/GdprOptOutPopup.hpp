#pragma once

#include <string>

#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiPopup.hpp"

class UiButton;
class UiImageButton;
class UiLabel;
class UiSwitch;

// Lets the player change the advertising and analytics answers, during the first start or later from
// the settings and the main menu. Answers saved later take effect at the next launch.
class GdprOptOutPopup : public ModalUiPopup, public IModalDelegate {
public:
    UiButton* AdvertisingButton = nullptr;
    UiSwitch* AdvertisingSwitch = nullptr;
    UiImageButton* AdvertisingDetailsButton = nullptr;
    UiButton* AnalyticsButton = nullptr;
    UiSwitch* AnalyticsSwitch = nullptr;
    UiImageButton* AnalyticsDetailsButton = nullptr;
    UiLabel* AdvertisingIdLabel = nullptr;
    UiLabel* AppPrivacyPolicy = nullptr;
    UiButton* SaveButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void Show(Callback callback = {}) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroyed(GameEntity* entity) override;

    void Save();
    void RetrieveAdvertisingId(const std::string& advertisingId);

private:
    // Set once the popup leaves by saving; any other way out must not leave the start-up waiting.
    bool _saved = false;
};
