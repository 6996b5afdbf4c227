/*
 * Checks two popup rules that need no UI world: at which levels the rating prompt is due, and how
 * a comma-separated title text is split into entries.
 */
#include "screens/popups/PopupRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PopupRulesTest, RatePopupIsDueAtTheStartLevelAndEveryIntervalAfterUntilRated) {
    struct Case {
        int levelIndex;
        int start;
        int interval;
        bool rated;
        bool due;
    };
    // The index counts from 0 and the start from 1. With start 5 and interval 10, index 14 is
    // level 15, one interval past the start, and index 24 is level 25, two past it.
    const std::vector<Case> cases = {
        {3, 5, 10, false, false},                            // level 4: before the start
        {4, 5, 10, false, true},                             // level 5
        {5, 5, 10, false, false}, {14, 5, 10, false, true},  // level 15
        {24, 5, 10, false, true}, {4, 5, 10, true, false},   // rated: never again
        {6, 1, 0, false, true},                              // an interval below 1 counts as 1
        {7, 5, 1, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopupRules::IsRatePopupDue(c.levelIndex, c.start, c.interval, c.rated), c.due)
            << "level index " << c.levelIndex << " start " << c.start << " interval " << c.interval;
    }
}

TEST(PopupRulesTest, TitleEntriesAreTrimmedAndBlankOnesDropped) {
    EXPECT_EQ(PopupRules::TitleEntries("Well done!, Great!,Nice! "),
              (std::vector<std::string>{"Well done!", "Great!", "Nice!"}));
    EXPECT_EQ(PopupRules::TitleEntries("Solo"), (std::vector<std::string>{"Solo"}));
    EXPECT_TRUE(PopupRules::TitleEntries("").empty());
    // Separators with nothing but spaces between them give no entries, the same result as an empty
    // text.
    EXPECT_TRUE(PopupRules::TitleEntries(" , ,").empty());
}

}  // namespace
