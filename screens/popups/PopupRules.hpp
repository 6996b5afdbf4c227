#pragma once

#include <string>
#include <string_view>
#include <vector>

// The decisions of the level-end popups, on plain values.
class PopupRules {
public:
    PopupRules() = delete;

    // Whether continuing after the level of this index (from 0) asks for a rating first: not yet rated,
    // and the level's number is levelStart, levelStart + interval, levelStart + 2 interval and so on.
    // An interval below 1 counts as 1.
    static bool IsRatePopupDue(int levelIndex, int levelStart, int levelInterval, bool appRated);

    // The entries of a comma-separated title list, trimmed; blank entries are dropped, so an empty
    // result means the list offers nothing to show.
    static std::vector<std::string> TitleEntries(std::string_view list);
};
