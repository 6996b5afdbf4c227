/*
 * Checks the two calculations behind the back swipe: whether a finished drag goes back, and how
 * far a running drag has come. Both take pixels together with the window width, so the same
 * fractions must give the same answers at each width.
 */
#include "ui/modal/BackSwipe.hpp"

#include <gtest/gtest.h>

namespace {

// The same gesture on two window widths: every decision scales with the width in pixels.
struct EndDragCase {
    const char* name;
    float lastDeltaX;
    float pointerFraction;  // of the window's width
    bool commits;
};

TEST(BackSwipeTest, EndDragTableAtTwoWindowWidths) {
    // The last movement decides first and the position counts only when it is zero. At width 540 a
    // still pointer needs 270 pixels: 216 snaps back, 270 commits.
    const EndDragCase cases[] = {
        {"StillAtFortyPercentSnapsBack", 0.0f, 0.4f, false}, {"StillAtHalfCommits", 0.0f, 0.5f, true},
        {"StillFarRightCommits", 0.0f, 0.9f, true},          {"RightwardAnywhereCommits", 3.0f, 0.1f, true},
        {"LeftwardAnywhereSnapsBack", -3.0f, 0.9f, false},
    };
    for (float width : {540.0f, 1300.0f}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << " at width " << width);
            EXPECT_EQ(BackSwipe::Commits(c.lastDeltaX, c.pointerFraction * width, width), c.commits);
        }
    }
}

TEST(BackSwipeTest, ProgressIsTheDragOverTheWindowWidthNeverBelowZero) {
    for (float width : {540.0f, 1300.0f}) {
        // The arguments are start, current position and width: (0.6 - 0.1) of the width gives 0.5.
        // A drag to the left would give -0.3 and is held at 0.
        EXPECT_FLOAT_EQ(BackSwipe::Progress(0.1f * width, 0.6f * width, width), 0.5f);
        EXPECT_FLOAT_EQ(BackSwipe::Progress(0.5f * width, 0.2f * width, width), 0.0f);
    }
}

}  // namespace
