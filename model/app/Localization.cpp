/*
 * Looks a key up in the translation, then in the base text, and fills the placeholders whose
 * values the caller supplies. Item is the path the accessors share: the formatted ones replace
 * their own token in what it returns. This works because TextResource::Get leaves a placeholder as
 * typed when its name is not a key, so a resource with a key "level" would fill "${level}" before
 * GameMenuLevel could.
 */
#include "model/app/Localization.hpp"

#include <utility>

#include "model/contexts/StringExtensions.hpp"

Localization::Localization(std::string_view baseText, std::string_view languageText)
    : Localization(TextResource::Read(baseText), TextResource::Read(languageText)) {}

Localization::Localization(TextResource base, TextResource language)
    : _base(std::move(base)), _language(std::move(language)) {}

std::string Localization::Item(std::string_view key) const {
    // A translation stored as an empty value still counts as found, so it does not fall back to
    // the base. Placeholders in it resolve against the language resource alone.
    if (auto text = _language.Get(key)) {
        return std::move(*text);
    }
    if (auto text = _base.Get(key)) {
        return std::move(*text);
    }
    return std::string(key);
}

const std::vector<std::string_view>& Localization::NamedKeys() {
#define ROLLWAY_LOCALIZATION_KEY_ENTRY(getter, key) key,
    // The expansion ends each key with a comma, so none stands before the first FormattedKey. The
    // views point at string literals and stay valid for the whole run.
    static const std::vector<std::string_view> keys = {
        ROLLWAY_LOCALIZATION_KEYS(ROLLWAY_LOCALIZATION_KEY_ENTRY) FormattedKey::GdprTitle,
        FormattedKey::GdprDetailsTitle,
        FormattedKey::GdprOptOutAdvertisingId,
        FormattedKey::GameMenuLevel,
        FormattedKey::SkinSelectorSkinButtonLevelLock,
    };
#undef ROLLWAY_LOCALIZATION_KEY_ENTRY
    return keys;
}

std::string Localization::GdprTitle(std::string_view productName) const {
    return StringExtensions::ReplaceAll(Item(FormattedKey::GdprTitle), "${productName}", productName);
}

std::string Localization::GdprDetailsTitle(std::string_view productName) const {
    return StringExtensions::ReplaceAll(Item(FormattedKey::GdprDetailsTitle), "${productName}", productName);
}

std::string Localization::GdprOptOutAdvertisingId(std::string_view advertisingId) const {
    return StringExtensions::ReplaceAll(Item(FormattedKey::GdprOptOutAdvertisingId), "${advertisingId}",
                                        advertisingId);
}

std::string Localization::GameMenuLevel(std::string_view level) const {
    return StringExtensions::ReplaceAll(Item(FormattedKey::GameMenuLevel), "${level}", level);
}

std::string Localization::GameMenuLevel(int level) const {
    return GameMenuLevel(std::to_string(level));
}

std::string Localization::SkinSelectorSkinButtonLevelLock(std::string_view current,
                                                          std::string_view total) const {
    // "${current}/${total}" with "3" and "10" goes through "3/${total}" to "3/10".
    return StringExtensions::ReplaceAll(
        StringExtensions::ReplaceAll(Item(FormattedKey::SkinSelectorSkinButtonLevelLock), "${current}",
                                     current),
        "${total}", total);
}
