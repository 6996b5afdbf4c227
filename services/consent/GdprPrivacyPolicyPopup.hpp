#pragma once

#include "ui/transitions/ModalUiPopup.hpp"

class UiLabel;

// The privacy policy, shown in the popup itself: the device opens store pages only, never a web page.
class GdprPrivacyPolicyPopup : public ModalUiPopup {
public:
    UiLabel* AppPrivacyPolicy = nullptr;

    void Show(Callback callback = {}) override;
};
