/*
 * Drives the consent popup, whose answers live in its three switches until the start button is
 * pressed. Link copies the stored answers onto the switches, and each flip of a switch, like each
 * return to the popup, works out again which buttons can be pressed. StartGame writes the switches
 * back to the App context, marks the popup's entity destroyed and either settles consent or goes
 * on to the opt-out popup.
 */
#include "services/consent/GdprPopup.hpp"

#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "model/app/AppLocalizationExtension.hpp"
#include "model/app/Localization.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/consent/GdprSwitches.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

constexpr float kDisabledLabelAlpha = 0.3f;

void Enable(UiButton* button, bool enabled) {
    if (button != nullptr && button->uiElement() != nullptr) {
        button->uiElement()->IsEnabled(enabled);
    }
}

}  // namespace

void GdprPopup::Link(Contexts& contexts, GameEntity* entity) {
    ModalUiPopup::Link(contexts, entity);
    // Taken before the first CheckButtonsEnabled below, which may fade the label to 0.3; read
    // later, the faded alpha would be kept as the normal one.
    if (DetailsButton != nullptr && DetailsButton->Label != nullptr) {
        _detailsButtonLabelColor = DetailsButton->Label->Color();
    }
    AppContext& app = contexts.app();
    if (Title != nullptr) {
        if (const Localization* texts = AppLocalizationExtension::Current(app)) {
            Title->Text(texts->GdprTitle(engine::Platform::Current().productName()));
        }
    }
    GdprSwitches::ShowAnswers(app, AdvertisingSwitch, AnalyticsSwitch);
    // The age value is read only when the component is there; without one the switch shows off.
    GdprSwitches::Show(AgeSwitch, app.hasGdprAge(),
                       app.hasGdprAge() ? app.gdprAge().Value : GdprStatus::NotAffected);
    CheckButtonsEnabled();
}

void GdprPopup::Resume(Callback callback) {
    ModalUiPopup::Resume(std::move(callback));
    // Coming back from the details popup may have made starting possible.
    CheckButtonsEnabled();
}

// The widgets are used here without null checks, so they must be set before listeners are added.
// Everything is registered under this, the owner RemoveListeners passes to take it off again.
void GdprPopup::AddListeners() {
    GdprSwitches::ListenToRow(this, *contexts(), AdvertisingButton, AdvertisingSwitch,
                              AdvertisingDetailsButton, "GdprAdvertisingPartnersPopup");
    GdprSwitches::ListenToRow(this, *contexts(), AnalyticsButton, AnalyticsSwitch, AnalyticsDetailsButton,
                              "GdprAnalyticsPartnersPopup");
    GdprSwitches::ListenToRow(this, *contexts(), AgeButton, AgeSwitch, AgeDetailsButton,
                              "GdprPrivacyPolicyPopup");
    for (UiSwitch* toggle : {AdvertisingSwitch, AnalyticsSwitch, AgeSwitch}) {
        toggle->AddToggleListener(this, [this](UiSwitch&) { CheckButtonsEnabled(); });
    }
    DetailsButton->AddClickListener(this, [this](UiButton&) {
        ViewGameContextExtension::CreateAppPopup(contexts()->game(), "GdprDetailsPopup", false);
    });
    StartButton->AddClickListener(this, [this](UiButton&) { StartGame(); });
}

void GdprPopup::RemoveListeners() {
    GdprSwitches::StopListeningToRow(this, AdvertisingButton, AdvertisingDetailsButton);
    GdprSwitches::StopListeningToRow(this, AnalyticsButton, AnalyticsDetailsButton);
    GdprSwitches::StopListeningToRow(this, AgeButton, AgeDetailsButton);
    for (UiButton* button : {DetailsButton, StartButton}) {
        button->RemoveClickListener(this);
    }
    for (UiSwitch* toggle : {AdvertisingSwitch, AnalyticsSwitch, AgeSwitch}) {
        toggle->RemoveToggleListener(this);
    }
}

void GdprPopup::StartGame() {
    GameEntity* entity = LinkedEntity();
    // A second press after the entity is marked destroyed ends here, so the answers are stored and
    // the next step is taken once.
    if (entity == nullptr || entity->isDestroyed()) {
        return;
    }
    AppContext& app = contexts()->app();
    const bool optedIn = GdprSwitches::StoreAnswers(app, AdvertisingSwitch, AnalyticsSwitch);
    app.ReplaceGdprAge(GdprSwitches::Answer(AgeSwitch));
    entity->isDestroyed(true);
    // With advertising on and analytics off, optedIn is false: both answers are stored, but
    // consent is not settled here and the opt-out popup opens.
    if (!optedIn) {
        ViewGameContextExtension::CreateAppPopup(contexts()->game(), "GdprOptOutPopup", false);
    } else {
        GdprSwitches::SettleConsent(app);
    }
}

void GdprPopup::CheckButtonsEnabled() {
    const bool ageConfirmed = GdprSwitches::IsOn(AgeSwitch);
    const bool detailsSeen = contexts() != nullptr && contexts()->app().isGdprDetailsSeen();
    const bool allOn = GdprSwitches::IsOn(AdvertisingSwitch) && GdprSwitches::IsOn(AnalyticsSwitch);
    // With age and advertising on but analytics off, start stays disabled until the details have
    // been seen or analytics is switched on too.
    Enable(StartButton, ageConfirmed && (detailsSeen || allOn));
    Enable(DetailsButton, ageConfirmed);
    // After the enabled state: the label refreshes its themed look when that changes.
    if (DetailsButton != nullptr && DetailsButton->Label != nullptr) {
        // Built from the remembered colour each time, so repeated calls never start from a faded
        // one.
        engine::Color color = _detailsButtonLabelColor;
        color.a = ageConfirmed ? _detailsButtonLabelColor.a : kDisabledLabelAlpha;
        DetailsButton->Label->Color(color);
    }
}
