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
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiLabel.hpp"

void GdprOptOutPopup::Link(Contexts& contexts, GameEntity* entity) {
    ModalUiPopup::Link(contexts, entity);
    _saved = false;
    AppContext& app = contexts.app();
    GdprSwitches::Show(AdvertisingSwitch, app.hasGdprAdvertising(),
                       app.hasGdprAdvertising() ? app.gdprAdvertising().Value : GdprStatus::NotAffected);
    GdprSwitches::Show(AnalyticsSwitch, app.hasGdprAnalytics(),
                       app.hasGdprAnalytics() ? app.gdprAnalytics().Value : GdprStatus::NotAffected);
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
    AdvertisingDetailsButton->AddClickListener(this, open("GdprAdvertisingPartnersPopup"));
    AnalyticsDetailsButton->AddClickListener(this, open("GdprAnalyticsPartnersPopup"));
    SaveButton->AddClickListener(this, [this](UiButton&) { Save(); });
}

void GdprOptOutPopup::RemoveListeners() {
    for (UiButton* button : {AdvertisingButton, AnalyticsButton, SaveButton}) {
        button->RemoveClickListener(this);
    }
    for (UiImageButton* button : {AdvertisingDetailsButton, AnalyticsDetailsButton}) {
        button->RemoveClickListener(this);
    }
}

void GdprOptOutPopup::Save() {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || entity->isDestroyed()) {
        return;
    }
    AppContext& app = contexts()->app();
    // Stored at once; the running services keep what they were started with until the next launch.
    app.ReplaceGdprAdvertising(GdprSwitches::Answer(AdvertisingSwitch));
    app.ReplaceGdprAnalytics(GdprSwitches::Answer(AnalyticsSwitch));
    _saved = true;
    entity->isDestroyed(true);
    if (!GdprSwitches::IsOn(AdvertisingSwitch) || !GdprSwitches::IsOn(AnalyticsSwitch)) {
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
