/*
 * Answers the game's device questions on a desktop. The constructor settles the overrides once,
 * leaving a rejected one empty, so the later queries need only test for emptiness before falling
 * back to SDL's preferred locales. Country and language search that list separately and may settle
 * on different entries. Advertising requests go through the callback queue, and links pass the
 * store filter before being noted in the log.
 */
#include "engine/platform/DesktopPlatform.hpp"

#include <cctype>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/platform/LanguageNames.hpp"
#include "engine/platform/StoreUrlFilter.hpp"

namespace engine {

namespace {

// The length test must come first, since it guards both index reads. The casts matter because
// `std::isalpha` is undefined for negative `char` values.
bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1]));
}

struct PreferredLocale {
    std::string language;
    std::string country;
};

// The first preferred locale that names a language; "C" and "POSIX" name none.
std::optional<PreferredLocale> FirstPreferredLocale(bool withCountry) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) {
        return std::nullopt;
    }
    std::optional<PreferredLocale> found;
    // SDL ends the array with an entry whose language is null. With "en" followed by "de_CH", a
    // search that needs a country skips the first and finds CH, while a language search stops at
    // "en".
    for (const SDL_Locale* locale = locales; locale->language; ++locale) {
        const std::string language = locale->language;
        if (language == "C" || language == "POSIX") {
            continue;
        }
        const std::string country = locale->country ? locale->country : "";
        if (withCountry && !IsCountryCode(country)) {
            continue;
        }
        found = PreferredLocale{language, country};
        break;
    }
    // The loop breaks instead of returning so that this single release is reached; `found` holds
    // its own string copies and outlives the array.
    SDL_free(locales);
    return found;
}

}  // namespace

DesktopPlatform::DesktopPlatform(Options options)
    : _options(std::move(options)), _log(Logger::Get("DesktopPlatform")) {
    if (!_options.countryOverride.empty() && !IsCountryCode(_options.countryOverride)) {
        _log.Warn("Ignoring country override \"" + _options.countryOverride + "\": not a two-letter code");
        _options.countryOverride.clear();
    }
    if (!_options.languageOverride.empty()) {
        if (std::optional<std::string> name = LanguageNames::Find(_options.languageOverride)) {
            // Stores the listed spelling, so "german" is reported as "German".
            _options.languageOverride = *name;
        } else {
            // "Unknown" is what a locale without a language maps to, never a name to choose.
            std::string names;
            for (std::string_view known : LanguageNames::All()) {
                if (known != "Unknown") {
                    names += (names.empty() ? "" : ", ") + std::string(known);
                }
            }
            _log.Warn("Ignoring language override \"" + _options.languageOverride +
                      "\": not a known language name; the known names are " + names);
            _options.languageOverride.clear();
        }
    }
}

std::string DesktopPlatform::CountryCode() {
    if (!_options.countryOverride.empty()) {
        return _options.countryOverride;
    }
    std::optional<PreferredLocale> locale = FirstPreferredLocale(true);
    if (!locale) {
        return "";
    }
    for (char& c : locale->country) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return locale->country;
}

std::string DesktopPlatform::SystemLanguage() {
    if (!_options.languageOverride.empty()) {
        return _options.languageOverride;
    }
    const std::optional<PreferredLocale> locale = FirstPreferredLocale(false);
    // Having no usable locale gives "English"; "Unknown" is left for a locale whose language is
    // not listed.
    return locale ? LanguageNames::FromLocale(locale->language, locale->country) : "English";
}

void DesktopPlatform::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    if (!callback) {
        return;
    }
    // The answer is known already but still queued, because callers rely on the callback never
    // running inside the request.
    _callbacks.Post([callback = std::move(callback)] { callback("", false, kNoAdvertisingIdError); });
}

bool DesktopPlatform::OpenURL(std::string_view url) {
    if (!StoreUrlFilter::Allows(url)) {
        _log.Warn("Refusing to open \"" + std::string(url) + "\": only store pages are opened");
        return false;
    }
    // Pressing a rate or promotion button again must not repeat the same line.
    if (_notedStoreLinks.emplace(url).second) {
        _log.Info("No store app on the desktop to open " + std::string(url));
    }
    return false;
}

}  // namespace engine
