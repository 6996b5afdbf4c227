#include "services/consent/GdprOptOutPopup.hpp"

#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "model/app/AppLocalizationExtension.hpp"
#include "model/app/Localization.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/consent/GdprSwitches.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiLabel.hpp"

void GdprOptOutPopup::Link(Contexts& contexts, GameEntity* entity) {
    ModalUiPopup::Link(contexts, entity);
    _saved = false;
    AppContext& app = contexts.app();
    GdprSwitches::ShowAnswers(app, AdvertisingSwitch, AnalyticsSwitch);
    RetrieveAdvertisingId("");
    if (const Localization* texts = AppLocalizationExtension::Current(app);
        texts != nullptr && AppPrivacyPolicy) {
        AppPrivacyPolicy->Text(texts->GdprAppPrivacyPolicyLoading());
    }
    // The answer may come after the popup has gone; it is dropped then.
    engine::ObjectRef<GdprOptOutPopup> self(*this);
    engine::Platform::Current().RequestAdvertisingIdentifierAsync(
        [self](const std::string& advertisingId, bool, const std::string&) {
            if (self.alive()) {
                self->RetrieveAdvertisingId(advertisingId);
            }
        });
}

void GdprOptOutPopup::RetrieveAdvertisingId(const std::string& advertisingId) {
    const Localization* texts =
        contexts() != nullptr ? AppLocalizationExtension::Current(contexts()->app()) : nullptr;
    if (AdvertisingIdLabel == nullptr) {
        return;
    }
    if (texts != nullptr) {
        AdvertisingIdLabel->Text(texts->GdprOptOutAdvertisingId(advertisingId));
    }
    // On a device without one, the desktop among them, the line would be a caption followed by nothing.
    AdvertisingIdLabel->gameObject().SetActive(!advertisingId.empty());
}

void GdprOptOutPopup::Show(Callback callback) {
    // Wraps the caller's callback: the policy text replaces the loading text set in Link, then the
    // caller is told. The default callback is empty, hence the test before the call.
    ModalUiPopup::Show([this, callback = std::move(callback)](ModalEntityView& view) {
        const Localization* texts =
            contexts() != nullptr ? AppLocalizationExtension::Current(contexts()->app()) : nullptr;
        if (AppPrivacyPolicy != nullptr && texts != nullptr) {
            AppPrivacyPolicy->Text(texts->GdprAppPrivacyPolicyText());
        }
        if (callback) {
            callback(view);
        }
    });
}

void GdprOptOutPopup::AddListeners() {
    GdprSwitches::ListenToRow(this, *contexts(), AdvertisingButton, AdvertisingSwitch,
                              AdvertisingDetailsButton, "GdprAdvertisingPartnersPopup");
    GdprSwitches::ListenToRow(this, *contexts(), AnalyticsButton, AnalyticsSwitch, AnalyticsDetailsButton,
                              "GdprAnalyticsPartnersPopup");
    SaveButton->AddClickListener(this, [this](UiButton&) { Save(); });
}

void GdprOptOutPopup::RemoveListeners() {
    GdprSwitches::StopListeningToRow(this, AdvertisingButton, AdvertisingDetailsButton);
    GdprSwitches::StopListeningToRow(this, AnalyticsButton, AnalyticsDetailsButton);
    SaveButton->RemoveClickListener(this);
}

void GdprOptOutPopup::Save() {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || entity->isDestroyed()) {
        return;
    }
    AppContext& app = contexts()->app();
    // Stored at once; the running services keep what they were started with until the next launch.
    const bool optedIn = GdprSwitches::StoreAnswers(app, AdvertisingSwitch, AnalyticsSwitch);
    _saved = true;
    entity->isDestroyed(true);
    if (!optedIn) {
        ViewGameContextExtension::CreateAppScreen(contexts()->game(), "GdprOptOutConfirmationScreen", false);
    } else {
        GdprSwitches::SettleConsent(app);
    }
}

void GdprOptOutPopup::OnDestroyed(GameEntity* entity) {
    // Closed without saving (the back key, a close from outside): the answers stored so far stand, and
    // the start-up must not wait for a question nobody is asking any more.
    if (!_saved && contexts() != nullptr) {
        GdprSwitches::SettleConsent(contexts()->app());
    }
    ModalUiPopup::OnDestroyed(entity);
}
