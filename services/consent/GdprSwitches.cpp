/*
 * Translates between consent switches and the GdprStatus values in the App context, and wires a
 * row's text and details button. A missing switch or answer reads as off, and storing turns off
 * into OptOut, so a NotAffected answer that is shown and stored again comes back as OptOut.
 */
#include "services/consent/GdprSwitches.hpp"

#include "model/contexts/Contexts.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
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

void ShowAnswers(AppContext& app, UiSwitch* advertising, UiSwitch* analytics) {
    Show(advertising, app.hasGdprAdvertising(),
         app.hasGdprAdvertising() ? app.gdprAdvertising().Value : GdprStatus::NotAffected);
    Show(analytics, app.hasGdprAnalytics(),
         app.hasGdprAnalytics() ? app.gdprAnalytics().Value : GdprStatus::NotAffected);
}

bool StoreAnswers(AppContext& app, const UiSwitch* advertising, const UiSwitch* analytics) {
    // Both answers are replaced whatever they are; the result only tells the caller whether both
    // are on.
    app.ReplaceGdprAdvertising(Answer(advertising));
    app.ReplaceGdprAnalytics(Answer(analytics));
    return IsOn(advertising) && IsOn(analytics);
}

void ListenToRow(const void* owner, Contexts& contexts, UiButton* text, UiSwitch* toggle,
                 UiImageButton* details, const char* detailsAsset) {
    // The state is read at the click, not at registration, so a switch flipped directly in between
    // still turns the right way.
    text->AddClickListener(owner, [toggle](UiButton&) { toggle->SetIsToggled(!toggle->IsToggled(), true); });
    // The listener keeps a reference to contexts and the bare detailsAsset pointer, so both must
    // outlive it; string literals, as GdprPopup passes, do.
    details->AddClickListener(owner, [&contexts, detailsAsset](UiImageButton&) {
        ViewGameContextExtension::CreateAppPopup(contexts.game(), detailsAsset, false);
    });
}

void StopListeningToRow(const void* owner, UiButton* text, UiImageButton* details) {
    text->RemoveClickListener(owner);
    details->RemoveClickListener(owner);
}

void SettleConsent(AppContext& app) {
    // Setting it again while it is set does nothing, so a later visit from the settings changes nothing.
    if (!app.isContinueWithGdprConsent()) {
        app.isContinueWithGdprConsent(true);
    }
}

}  // namespace GdprSwitches
