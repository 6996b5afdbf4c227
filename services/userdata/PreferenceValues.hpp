#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/IPreferenceStore.hpp"
#include "services/userdata/BoolReadRule.hpp"

// The value forms of the preference store on top of its integers and strings: booleans as 1 and 0,
// and id lists as one text of ids joined by ", ".
class PreferenceValues {
public:
    static constexpr std::string_view IdSeparator = ", ";

    static bool ReadBool(const engine::IPreferenceStore& store, std::string_view key, BoolReadRule rule,
                         bool defaultValue);
    static void WriteBool(engine::IPreferenceStore& store, std::string_view key, bool value);

    // Splits at every ',', drops the entries that are empty before trimming and trims the rest: the
    // empty text gives no ids, an entry of blanks only gives one empty id.
    static std::vector<std::string> ParseIdList(std::string_view text);
    // Drops the empty entries, trims the others and joins them with ", "; no ids give the empty text.
    static std::string JoinIdList(const std::vector<std::string>& ids);

    static std::vector<std::string> ReadIdList(const engine::IPreferenceStore& store, std::string_view key);
    static void WriteIdList(engine::IPreferenceStore& store, std::string_view key,
                            const std::vector<std::string>& ids);

    // Blanks at both ends removed.
    static std::string_view Trim(std::string_view text);
};
