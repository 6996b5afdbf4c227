/*
 * Turns a locale or free text into one of the language names that All() lists. FromLocale cuts the
 * language code out of the locale, looks it up in `kByCode` and leaves Chinese to ChineseName,
 * which weighs script and country. Find compares its text with the list itself. Each name in
 * `kByCode` and each result of ChineseName must also be in All(), or callers would get a name the
 * list does not know.
 */
#include "engine/platform/LanguageNames.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // tolower is undefined for negative values other than EOF, which a plain char above 127
        // can be, hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Two-letter codes, with the older codes that some systems still report (iw, in, mo).
constexpr std::array<std::pair<std::string_view, std::string_view>, 48> kByCode = {{
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"no", "Norwegian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"mo", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"zh", "Chinese"},
}};

// Takes the whole language tag, because the script follows the part that FromLocale cuts off. The
// script outranks the country: "zh-Hans" with "TW" is ChineseSimplified, while "zh" with "TW" is
// ChineseTraditional.
std::string ChineseName(std::string_view language, std::string_view country) {
    const std::string script = Lower(language);
    if (script.find("hant") != std::string::npos) {
        return "ChineseTraditional";
    }
    if (script.find("hans") != std::string::npos) {
        return "ChineseSimplified";
    }
    const std::string region = Lower(country);
    // These are country codes; "mo" here has nothing to do with the language code "mo" in
    // `kByCode`.
    if (region == "tw" || region == "hk" || region == "mo") {
        return "ChineseTraditional";
    }
    if (region == "cn" || region == "sg") {
        return "ChineseSimplified";
    }
    // Neither script nor country decides, as for "zh" with "US" or with no country.
    return "Chinese";
}

}  // namespace

const std::vector<std::string_view>& LanguageNames::All() {
    // The views point at string literals, so they stay valid for the whole run.
    static const std::vector<std::string_view> names = {
        "Afrikaans",
        "Arabic",
        "Basque",
        "Belarusian",
        "Bulgarian",
        "Catalan",
        "Chinese",
        "Czech",
        "Danish",
        "Dutch",
        "English",
        "Estonian",
        "Faroese",
        "Finnish",
        "French",
        "German",
        "Greek",
        "Hebrew",
        "Hungarian",
        "Icelandic",
        "Indonesian",
        "Italian",
        "Japanese",
        "Korean",
        "Latvian",
        "Lithuanian",
        "Norwegian",
        "Polish",
        "Portuguese",
        "Romanian",
        "Russian",
        "SerboCroatian",
        "Slovak",
        "Slovenian",
        "Spanish",
        "Swedish",
        "Thai",
        "Turkish",
        "Ukrainian",
        "Vietnamese",
        "ChineseSimplified",
        "ChineseTraditional",
        "Unknown",
    };
    return names;
}

std::string LanguageNames::FromLocale(std::string_view language, std::string_view country) {
    // "zh-Hant", "zh_TW": only the part before the first separator is the language.
    const std::string code = Lower(language.substr(0, language.find_first_of("-_")));
    // The whole code has to match: "de-AT" is cut to "de" and found, but "deu" or an empty
    // language ends as "Unknown".
    for (const auto& [listedCode, name] : kByCode) {
        if (listedCode == code) {
            return name == "Chinese" ? ChineseName(language, country) : std::string(name);
        }
    }
    return "Unknown";
}

std::optional<std::string> LanguageNames::Find(std::string_view name) {
    const std::string wanted = Lower(name);
    for (std::string_view listed : All()) {
        if (Lower(listed) == wanted) {
            // Returns the listed spelling, not the caller's: "german" gives "German".
            return std::string(listed);
        }
    }
    return std::nullopt;
}

}  // namespace engine
