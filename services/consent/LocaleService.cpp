/*
 * Reads the device country over the Java bridge and turns it into a yes or no on the consent
 * rules. DecideUserAffectedByGdpr asks CountryCode, tests the answer against the fixed list and
 * falls back to the stored override only when the list does not match. The log lines explain a
 * miss and never change the result.
 */
#include "services/consent/LocaleService.hpp"

#include <algorithm>
#include <cctype>

#include "engine/log/Logger.hpp"
#include "engine/platform/JavaClass.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/process/ProcessState.hpp"
#include "services/userdata/PreferenceKeys.hpp"

namespace {

[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Services, "LocaleService", [] { LocaleService::Instance.reset(); });

constexpr std::string_view kLocaleClass = "com.dovrin.cvlocale.Locale";

engine::Logger& Log() {
    return engine::Logger::Get("LocaleService");
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    // std::toupper is undefined for negative values other than EOF, so each character passes
    // through unsigned char first.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

std::string LocaleService::CountryCode() {
    if (_locale.isNull()) {
        _locale = engine::JavaObject(kLocaleClass);
    }
    return engine::JavaClass(kLocaleClass).CallStatic<std::string>("GetCountry");
}

bool LocaleService::NeedsGdprConsent(std::string_view countryCode) {
    return std::find(GdprCountryCodes.begin(), GdprCountryCodes.end(), countryCode) != GdprCountryCodes.end();
}

bool LocaleService::DecideUserAffectedByGdpr() {
    const std::string country = CountryCode();
    if (NeedsGdprConsent(country)) {
        return true;
    }
    // With "de" the exact test above fails, UpperCase gives "DE", which is listed, so the miss is
    // logged and the override still decides.
    if (country.empty()) {
        Log().Info("The device tells no country; the consent rules do not apply");
    } else if (NeedsGdprConsent(UpperCase(country))) {
        Log().Info("The device country \"" + country +
                   "\" is not in upper case; the consent rules do not apply");
    }
    return engine::Preferences::Current().GetInt(PreferenceKeys::ForceGdprPopup, 0) == 1;
}
