#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/JavaObject.hpp"

// The device's country through the locale plug-in, and whether it falls under the consent rules.
class LocaleService {
public:
    // Set and cleared by InstalledServices alone; never empty while callers run.
    static inline std::unique_ptr<LocaleService> Instance;

    static constexpr std::array<std::string_view, 31> GdprCountryCodes{
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI"};

    // The plug-in's answer, asked anew on every call; the plug-in object is made on first use.
    std::string CountryCode();

    // Exactly and case-sensitively one of GdprCountryCodes.
    static bool NeedsGdprConsent(std::string_view countryCode);

    // Decides for this launch: a consent country, else the debug override equal to 1. A code that
    // only misses by its case, or no code at all, does not count; it is logged so a tester sees why.
    bool DecideUserAffectedByGdpr();

private:
    engine::JavaObject _locale;
};
