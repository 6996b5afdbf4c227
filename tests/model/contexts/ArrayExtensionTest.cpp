/*
 * Checks that an index of either sign is wrapped into the array's length.
 */
#include "model/contexts/ArrayExtension.hpp"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ArrayExtensionTest, IndexWrapsAroundTheLength) {
    const std::vector<int> values{10, 20, 30};
    // With three values, 302 is 100 * 3 + 2 and gives 30; -1 gives the last value, where a bare %
    // would leave -1.
    const struct {
        int index;
        int expected;
    } cases[] = {{0, 10}, {2, 30}, {3, 10}, {4, 20}, {302, 30}, {-1, 30}};
    for (const auto& each : cases) {
        EXPECT_EQ(ArrayExtension::GetAtIndexWrapped(values, each.index), each.expected) << each.index;
    }
}

TEST(ArrayExtensionTest, EmptyArrayGivesTheDefaultValue) {
    EXPECT_EQ(ArrayExtension::GetAtIndexWrapped(std::vector<int>{}, 4), 0);
    EXPECT_EQ(ArrayExtension::GetAtIndexWrapped(std::array<std::string, 0>{}, 1), "");
}

}  // namespace
