/*
 * Holds the arithmetic and text splitting behind the level-end popups, with no state.
 */
#include "screens/popups/PopupRules.hpp"

#include <algorithm>

bool PopupRules::IsRatePopupDue(int levelIndex, int levelStart, int levelInterval, bool appRated) {
    const int number = levelIndex + 1;
    const int interval = std::max(levelInterval, 1);
    // With start 10 and interval 5, index 9 is number 10 and due, index 11 is not. The start check
    // must stay: number 5 would also leave remainder 0.
    return !appRated && number >= levelStart && (number - levelStart) % interval == 0;
}

std::vector<std::string> PopupRules::TitleEntries(std::string_view list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // Reaching size() is allowed; "a," ends with a blank entry, which is dropped.
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) {
            end = list.size();
        }
        std::string_view entry = list.substr(start, end - start);
        const auto first = entry.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            const auto last = entry.find_last_not_of(" \t");
            entries.emplace_back(entry.substr(first, last - first + 1));
        }
        start = end + 1;
    }
    return entries;
}
