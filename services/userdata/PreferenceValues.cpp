/*
 * Converts between the integers and strings of the store and the booleans and id lists its callers
 * use. The list functions pass their text through ParseIdList and JoinIdList, and both clean ids
 * with Trim, so the blank written after each comma disappears again on reading.
 */
#include "services/userdata/PreferenceValues.hpp"

namespace {
constexpr std::string_view kBlanks = " \t\n\v\f\r";
}  // namespace

bool PreferenceValues::ReadBool(const engine::IPreferenceStore& store, std::string_view key,
                                BoolReadRule rule, bool defaultValue) {
    // The default goes in as its stored form, so a missing key (or one of the wrong kind) reads as it.
    const int stored = store.GetInt(key, defaultValue ? 1 : 0);
    // The rules differ only for numbers other than 0 and 1: a stored 2 is false under
    // TrueOnlyWhenOne and true otherwise.
    return rule == BoolReadRule::TrueOnlyWhenOne ? stored == 1 : stored != 0;
}

void PreferenceValues::WriteBool(engine::IPreferenceStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

std::vector<std::string> PreferenceValues::ParseIdList(std::string_view text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    // The last entry sets start to size + 1, which ends the loop: "a,b" has starts 0, 2 and 4.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view entry = text.substr(start, end - start);
        if (!entry.empty()) {
            ids.emplace_back(Trim(entry));
        }
        start = end + 1;
    }
    return ids;
}

std::string PreferenceValues::JoinIdList(const std::vector<std::string>& ids) {
    std::string text;
    bool first = true;
    for (const std::string& id : ids) {
        if (id.empty()) {
            continue;
        }
        if (!first) {
            text += IdSeparator;
        }
        text += Trim(id);
        // Cleared only after an id is written, so skipped leading entries leave no separator: {"",
        // "a", "b"} gives "a, b".
        first = false;
    }
    return text;
}

std::vector<std::string> PreferenceValues::ReadIdList(const engine::IPreferenceStore& store,
                                                      std::string_view key) {
    return ParseIdList(store.GetString(key, ""));
}

void PreferenceValues::WriteIdList(engine::IPreferenceStore& store, std::string_view key,
                                   const std::vector<std::string>& ids) {
    store.SetString(key, JoinIdList(ids));
}

std::string_view PreferenceValues::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks only must leave here, since substr throws for a start of npos.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}
