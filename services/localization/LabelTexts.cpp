/*
 * Connects UiLabel to the localized texts by installing a lookup function; returning nullopt means
 * the label has no key to look up.
 */
#include "services/localization/LabelTexts.hpp"

#include "model/app/Localization.hpp"
#include "ui/elements/UiLabel.hpp"

void LabelTexts::Install() {
    UiLabel::UseTextSource([](Localization& texts, const std::string& key) -> std::optional<std::string> {
        if (key.empty()) {
            return std::nullopt;
        }
        return texts.Item(key);
    });
}
