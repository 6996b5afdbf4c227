#pragma once

#include "engine/scene/Color.hpp"
#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiPopup.hpp"

class UiButton;
class UiImageButton;
class UiLabel;
class UiSwitch;

// The consent question asked at the first start: one switch per answer, the start button and the
// details button. A switch that is on stands for OptIn.
class GdprPopup : public ModalUiPopup, public IModalDelegate {
public:
    UiButton* AdvertisingButton = nullptr;
    UiSwitch* AdvertisingSwitch = nullptr;
    UiImageButton* AdvertisingDetailsButton = nullptr;
    UiButton* AnalyticsButton = nullptr;
    UiSwitch* AnalyticsSwitch = nullptr;
    UiImageButton* AnalyticsDetailsButton = nullptr;
    UiButton* AgeButton = nullptr;
    UiSwitch* AgeSwitch = nullptr;
    UiImageButton* AgeDetailsButton = nullptr;
    UiLabel* Title = nullptr;
    UiButton* StartButton = nullptr;
    UiButton* DetailsButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void Resume(Callback callback = {}) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void StartGame();
    void CheckButtonsEnabled();

private:
    engine::Color _detailsButtonLabelColor = engine::Color::White();
};
