/*
 * Puts the privacy policy text into its label through the callback handed to the base Show, then
 * passes control to the caller's own callback.
 */
#include "services/consent/GdprPrivacyPolicyPopup.hpp"

#include "model/app/AppLocalizationExtension.hpp"
#include "model/app/Localization.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/elements/UiLabel.hpp"

void GdprPrivacyPolicyPopup::Show(Callback callback) {
    ModalUiPopup::Show([this, callback = std::move(callback)](ModalEntityView& view) {
        const Localization* texts =
            contexts() != nullptr ? AppLocalizationExtension::Current(contexts()->app()) : nullptr;
        if (AppPrivacyPolicy != nullptr && texts != nullptr) {
            AppPrivacyPolicy->Text(texts->GdprAppPrivacyPolicyText());
        }
        // The callback may be empty, so it is tested first.
        if (callback) {
            callback(view);
        }
    });
}
