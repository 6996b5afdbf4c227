/*
 * Reads the localization held by the app context; Localize goes through Current, so both share one
 * check.
 */
#include "model/app/AppLocalizationExtension.hpp"

#include "model/app/AppContext.hpp"
#include "model/app/Localization.hpp"

const Localization* AppLocalizationExtension::Current(const AppContext& app) {
    return app.hasLocalization() ? app.localization().value : nullptr;
}

std::optional<std::string> AppLocalizationExtension::Localize(const AppContext& app, std::string_view key) {
    // A missing component and one holding null both end in nullopt.
    if (const Localization* localization = Current(app)) {
        return localization->Item(key);
    }
    return std::nullopt;
}
