#pragma once

#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiPopup.hpp"

class UiButton;

// Tells that no rewarded video is available; OK closes it.
class NoAdsAvailablePopupView : public ModalUiPopup, public IModalDelegate {
public:
    static constexpr const char* AssetName = "NoAdsPopup";

    UiButton* OkButton = nullptr;

    void AddListeners() override;
    void RemoveListeners() override;
};
