#include "engine/ecs/OwnerSet.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Owners at neighbouring addresses crowd the same part of the table, which is where a deletion that
// breaks a probe sequence would lose someone.
TEST(OwnerSetTest, EveryOwnerStaysFindableWhileOthersLeaveInAnyOrder) {
    static std::array<char, 300> owners{};
    engine::OwnerSet set;
    for (const char& owner : owners) {
        EXPECT_TRUE(set.Insert(&owner));
    }
    EXPECT_FALSE(set.Insert(&owners[17]));
    EXPECT_EQ(set.count(), static_cast<int>(owners.size()));

    std::vector<bool> present(owners.size(), true);
    // A stride coprime with the size visits every owner once, in an order unrelated to their addresses.
    for (std::size_t step = 0, i = 0; step < owners.size(); ++step, i = (i + 113) % owners.size()) {
        EXPECT_TRUE(set.Erase(&owners[i]));
        EXPECT_FALSE(set.Erase(&owners[i]));
        present[i] = false;
        if (step % 37 == 0) {
            for (std::size_t k = 0; k < owners.size(); ++k) {
                ASSERT_EQ(set.Contains(&owners[k]), present[k]) << "owner " << k << " after " << step + 1;
            }
        }
    }
    EXPECT_EQ(set.count(), 0);
    EXPECT_TRUE(set.Insert(&owners[0]));
    EXPECT_TRUE(set.Contains(&owners[0]));
}

TEST(OwnerSetTest, AnEmptySetHoldsNobody) {
    engine::OwnerSet set;
    int owner = 0;
    EXPECT_FALSE(set.Contains(&owner));
    EXPECT_FALSE(set.Erase(&owner));
    EXPECT_EQ(set.count(), 0);
}

}  // namespace
