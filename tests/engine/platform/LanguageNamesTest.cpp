/*
 * Checks the mapping from locale codes to English language names and the lookup of a name given as
 * text. The tests also tie the two together, since a name produced from a locale has to be in the
 * list that the lookup accepts.
 */
#include "engine/platform/LanguageNames.hpp"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LanguageNamesTest, LocaleGivesTheListedEnglishName) {
    struct Case {
        std::string language;
        std::string country;
        std::string name;
    };
    // Case is ignored in the language code, and regional or older codes such as "nb" and "iw" map
    // to the common name. Chinese is split by script: a script tag decides when present, otherwise
    // the country does, so "zh" with HK gives ChineseTraditional and "zh" alone gives plain
    // Chinese.
    const Case cases[] = {
        {"en", "US", "English"},
        {"de", "", "German"},
        {"DE", "AT", "German"},
        {"pt", "BR", "Portuguese"},
        {"nb", "NO", "Norwegian"},
        {"iw", "IL", "Hebrew"},
        {"sr", "RS", "SerboCroatian"},
        {"zh", "CN", "ChineseSimplified"},
        {"zh", "TW", "ChineseTraditional"},
        {"zh", "HK", "ChineseTraditional"},
        {"zh-Hant", "", "ChineseTraditional"},
        {"zh_Hans", "", "ChineseSimplified"},
        {"zh", "", "Chinese"},
        {"sw", "KE", "Unknown"},
        {"", "", "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageNames::FromLocale(c.language, c.country), c.name) << c.language << "_" << c.country;
    }
}

TEST(LanguageNamesTest, EveryNameFromALocaleIsListed) {
    // The final "xx" is no known language, so the fallback name has to be listed too.
    for (const char* code :
         {"af", "ar", "eu", "be", "bg", "ca", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
          "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt",
          "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "xx"}) {
        const std::string name = LanguageNames::FromLocale(code, "");
        EXPECT_NE(std::find(LanguageNames::All().begin(), LanguageNames::All().end(), name),
                  LanguageNames::All().end())
            << code << " gave " << name;
    }
}

TEST(LanguageNamesTest, FindAcceptsListedNamesInAnyCaseAndNothingElse) {
    EXPECT_EQ(LanguageNames::Find("German"), "German");
    EXPECT_EQ(LanguageNames::Find("chinesetraditional"), "ChineseTraditional");
    EXPECT_EQ(LanguageNames::Find("UNKNOWN"), "Unknown");
    // Near misses: a language code, a country, a leading space that is not trimmed, and listed
    // names with path parts around them. Only a match of the whole text counts.
    for (const char* text : {"", "de", "Germany", " German", "../German", "German/../base"}) {
        EXPECT_EQ(LanguageNames::Find(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace engine
