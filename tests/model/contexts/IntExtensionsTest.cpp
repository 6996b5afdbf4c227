#include "model/contexts/IntExtensions.hpp"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(IntExtensionsTest, SequenceMembershipAndIndex) {
    const struct {
        int n;
        int start;
        int interval;
        bool inSequence;
        int index;
    } cases[] = {
        {7, 1, 3, true, 2},
        {8, 1, 3, false, -1},
        {1, 1, 3, true, 0},
        {0, 1, 3, false, -1},
        {5, 5, 0, true, 0},
        {6, 5, 0, false, -1},
        {4, 5, 0, false, -1},
        {-5, -11, 2, true, 3},
        {7, 1, -3, true, -2},  // a negative interval still divides; truncation gives a negative index
        // n - start overflows an int here; the answers must not.
        {INT_MAX, -1, 2, true, 1073741824},
        {INT_MAX, -1, -1, true, INT_MIN},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.n << " " << each.start << " " << each.interval);
        EXPECT_EQ(IntExtensions::InSequence(each.n, each.start, each.interval), each.inSequence);
        EXPECT_EQ(IntExtensions::GetIndexInSequence(each.n, each.start, each.interval), each.index);
    }
}

}  // namespace
