#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The English names by which the game knows languages: "English", "German", ..., "ChineseSimplified",
// "ChineseTraditional" and "Unknown". A language name also names the game's text resource, so only
// these names are ever handed out.
class LanguageNames {
public:
    static const std::vector<std::string_view>& All();

    // From a locale's language (ISO 639, e.g. "de", "zh-Hant") and country (e.g. "TW"); "Unknown" when
    // the language is not one of the names.
    static std::string FromLocale(std::string_view language, std::string_view country);

    // The listed name spelt as listed, matched without regard to case; nothing for other text.
    static std::optional<std::string> Find(std::string_view name);
};

}  // namespace engine
