/*
 * Asks for the three answers and decides when the game may start. Link loads the stored answers
 * into the switches, and each toggle leads to CheckButtonsEnabled, which derives both button
 * states from the switches and the details flag. StartGame stores the answers, closes the popup
 * and either settles the consent or passes on to GdprOptOutPopup, which then takes over the duty
 * to settle it.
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
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

// Alpha of the details label while the age is not confirmed; the other colour channels stay.
constexpr float kDisabledLabelAlpha = 0.3f;

// Does nothing for a button that is unassigned or has no element yet.
void Enable(UiButton* button, bool enabled) {
    if (button != nullptr && button->uiElement() != nullptr) {
        button->uiElement()->IsEnabled(enabled);
    }
}

}  // namespace

void GdprPopup::Link(Contexts& contexts, GameEntity* entity) {
    ModalUiPopup::Link(contexts, entity);
    if (DetailsButton != nullptr && DetailsButton->Label != nullptr) {
        // Remembered before CheckButtonsEnabled at the end of Link can dim the label, since that
        // method restores the alpha from this copy.
        _detailsButtonLabelColor = DetailsButton->Label->Color();
    }
    AppContext& app = contexts.app();
    if (Title != nullptr) {
        if (const Localization* texts = AppLocalizationExtension::Current(app)) {
            Title->Text(texts->GdprTitle(engine::Platform::Current().productName()));
        }
    }
    GdprSwitches::Show(AdvertisingSwitch, app.hasGdprAdvertising(),
                       app.hasGdprAdvertising() ? app.gdprAdvertising().Value : GdprStatus::NotAffected);
    GdprSwitches::Show(AnalyticsSwitch, app.hasGdprAnalytics(),
                       app.hasGdprAnalytics() ? app.gdprAnalytics().Value : GdprStatus::NotAffected);
    GdprSwitches::Show(AgeSwitch, app.hasGdprAge(),
                       app.hasGdprAge() ? app.gdprAge().Value : GdprStatus::NotAffected);
    // Comes after the three switches are filled, because the button states are computed from them.
    CheckButtonsEnabled();
}

void GdprPopup::Resume(Callback callback) {
    ModalUiPopup::Resume(std::move(callback));
    // Coming back from the details popup may have made starting possible.
    CheckButtonsEnabled();
}

void GdprPopup::AddListeners() {
    // The handlers run long after this method returns, so they hold the switch pointer by value.
    const auto flip = [](UiSwitch* toggle) {
        return [toggle](UiButton&) { toggle->SetIsToggled(!toggle->IsToggled(), true); };
    };
    const auto open = [this](const char* asset) {
        return [this, asset](UiImageButton&) {
            ViewGameContextExtension::CreateAppPopup(contexts()->game(), asset, false);
        };
    };
    AdvertisingButton->AddClickListener(this, flip(AdvertisingSwitch));
    AnalyticsButton->AddClickListener(this, flip(AnalyticsSwitch));
    AgeButton->AddClickListener(this, flip(AgeSwitch));
    for (UiSwitch* toggle : {AdvertisingSwitch, AnalyticsSwitch, AgeSwitch}) {
        // Attached to the switches rather than to the flip buttons, so the check runs after the
        // new state is reported.
        toggle->AddToggleListener(this, [this](UiSwitch&) { CheckButtonsEnabled(); });
    }
    AdvertisingDetailsButton->AddClickListener(this, open("GdprAdvertisingPartnersPopup"));
    AnalyticsDetailsButton->AddClickListener(this, open("GdprAnalyticsPartnersPopup"));
    AgeDetailsButton->AddClickListener(this, open("GdprPrivacyPolicyPopup"));
    DetailsButton->AddClickListener(this, [this](UiButton&) {
        ViewGameContextExtension::CreateAppPopup(contexts()->game(), "GdprDetailsPopup", false);
    });
    StartButton->AddClickListener(this, [this](UiButton&) { StartGame(); });
}

void GdprPopup::RemoveListeners() {
    for (UiButton* button : {AdvertisingButton, AnalyticsButton, AgeButton, DetailsButton, StartButton}) {
        button->RemoveClickListener(this);
    }
    for (UiSwitch* toggle : {AdvertisingSwitch, AnalyticsSwitch, AgeSwitch}) {
        toggle->RemoveToggleListener(this);
    }
    for (UiImageButton* button : {AdvertisingDetailsButton, AnalyticsDetailsButton, AgeDetailsButton}) {
        button->RemoveClickListener(this);
    }
}

void GdprPopup::StartGame() {
    GameEntity* entity = LinkedEntity();
    // Guards against a second click once the entity is flagged, which would store the answers and
    // open the next popup again.
    if (entity == nullptr || entity->isDestroyed()) {
        return;
    }
    AppContext& app = contexts()->app();
    // Stored before the next popup is created, because GdprOptOutPopup reads the advertising and
    // analytics answers in its Link to set its own switches.
    app.ReplaceGdprAdvertising(GdprSwitches::Answer(AdvertisingSwitch));
    app.ReplaceGdprAnalytics(GdprSwitches::Answer(AnalyticsSwitch));
    app.ReplaceGdprAge(GdprSwitches::Answer(AgeSwitch));
    entity->isDestroyed(true);
    // The age switch needs no test here, as the start button is enabled only while it is on.
    // Advertising on and analytics off leads to the opt-out popup; both on settles the consent at
    // once.
    if (!GdprSwitches::IsOn(AdvertisingSwitch) || !GdprSwitches::IsOn(AnalyticsSwitch)) {
        ViewGameContextExtension::CreateAppPopup(contexts()->game(), "GdprOptOutPopup", false);
    } else {
        GdprSwitches::SettleConsent(app);
    }
}

// Age on, advertising off and details unseen gives a disabled start and an enabled details button;
// once the details were opened, start is enabled too. With all three switches on, start needs no
// visit to the details. With age off, both buttons are disabled whatever the rest says.
void GdprPopup::CheckButtonsEnabled() {
    const bool ageConfirmed = GdprSwitches::IsOn(AgeSwitch);
    const bool detailsSeen = contexts() != nullptr && contexts()->app().isGdprDetailsSeen();
    const bool allOn = GdprSwitches::IsOn(AdvertisingSwitch) && GdprSwitches::IsOn(AnalyticsSwitch);
    Enable(StartButton, ageConfirmed && (detailsSeen || allOn));
    Enable(DetailsButton, ageConfirmed);
    // After the enabled state: the label refreshes its themed look when that changes.
    if (DetailsButton != nullptr && DetailsButton->Label != nullptr) {
        // Starts from the remembered colour, not the label's current one, so after dimming to 0.3
        // the original alpha comes back when the age is confirmed.
        engine::Color color = _detailsButtonLabelColor;
        color.a = ageConfirmed ? _detailsButtonLabelColor.a : kDisabledLabelAlpha;
        DetailsButton->Label->Color(color);
    }
}
