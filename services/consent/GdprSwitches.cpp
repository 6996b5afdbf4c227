#include "services/consent/GdprSwitches.hpp"

#include "model/contexts/Contexts.hpp"
#include "ui/buttons/UiSwitch.hpp"

namespace GdprSwitches {

void Show(UiSwitch* toggle, bool hasAnswer, GdprStatus answer) {
    if (toggle != nullptr) {
        toggle->SetIsToggled(hasAnswer && answer == GdprStatus::OptIn, false);
    }
}

GdprStatus Answer(const UiSwitch* toggle) {
    return IsOn(toggle) ? GdprStatus::OptIn : GdprStatus::OptOut;
}

bool IsOn(const UiSwitch* toggle) {
    return toggle != nullptr && toggle->IsToggled();
}

void SettleConsent(AppContext& app) {
    // Setting it again while it is set does nothing, so a later visit from the settings changes nothing.
    if (!app.isContinueWithGdprConsent()) {
        app.isContinueWithGdprConsent(true);
    }
}

}  // namespace GdprSwitches
