/*
 * Checks the vector helpers: picking and replacing components, rounding to integer vectors, and
 * the centre and bounds of a list of positions. Inputs mix signs and orders so that a helper using
 * the wrong axis or extreme shows up.
 */
#include "model/contexts/Vector3Extensions.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Vector3ExtensionsTest, ComponentHelpers) {
    const glm::vec3 v(1.0f, -5.0f, 2.0f);
    EXPECT_EQ(Vector3Extensions::XZ(v), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(Vector3Extensions::SetX(v, 9.0f), glm::vec3(9.0f, -5.0f, 2.0f));
    EXPECT_EQ(Vector3Extensions::SetY(v, 9.0f), glm::vec3(1.0f, 9.0f, 2.0f));
    EXPECT_EQ(Vector3Extensions::SetZ(v, -0.18f), glm::vec3(1.0f, -5.0f, -0.18f));
    EXPECT_EQ(Vector3Extensions::Abs(v), glm::vec3(1.0f, 5.0f, 2.0f));
    // Max goes by magnitude: the -5 gives 5, where the plain largest component would be 2.
    EXPECT_FLOAT_EQ(Vector3Extensions::Max(v), 5.0f);
}

// 2.5 goes to 2 and 3.5 to 4, unlike std::round, which would send 2.5 to 3.
TEST(Vector3ExtensionsTest, RoundingSendsHalvesToTheEvenInteger) {
    const struct {
        glm::vec3 v;
        glm::ivec3 rounded;
    } cases[] = {{{2.5f, 3.5f, -2.5f}, {2, 4, -2}},
                 {{0.5f, 1.5f, -0.5f}, {0, 2, 0}},
                 {{2.4999f, 2.5001f, -3.7f}, {2, 3, -4}}};
    for (const auto& each : cases) {
        EXPECT_EQ(Vector3Extensions::RoundToVector3Int(each.v), each.rounded);
        EXPECT_EQ(Vector3Extensions::RoundToVector2Int(each.v), glm::ivec2(each.rounded.x, each.rounded.y));
    }
}

TEST(Vector3ExtensionsTest, CenterAndBoundsOfPositions) {
    const std::vector<glm::vec3> pair{{0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 6.0f}};
    EXPECT_EQ(Vector3Extensions::GetCenter(pair), glm::vec3(1.0f, 2.0f, 3.0f));
    // A Box holds the centre and then the full size, not two corners.
    EXPECT_EQ(Vector3Extensions::GetBounds(pair), (Box{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}}));

    // Each axis takes its own extremes, wherever they come from.
    const std::vector<glm::vec3> mixed{{-1.0f, 5.0f, 0.0f}, {3.0f, -3.0f, 2.0f}, {0.0f, 0.0f, -2.0f}};
    // On x the extremes are -1 and 3, so the centre is 1 and the size 4; on y they are -3 and 5,
    // giving 1 and 8.
    EXPECT_EQ(Vector3Extensions::GetBounds(mixed), (Box{{1.0f, 1.0f, 0.0f}, {4.0f, 8.0f, 4.0f}}));
    const std::vector<glm::vec3> single{{7.0f, -1.0f, 0.5f}};
    EXPECT_EQ(Vector3Extensions::GetBounds(single), (Box{{7.0f, -1.0f, 0.5f}, {0.0f, 0.0f, 0.0f}}));

    // An empty list has no extremes to take, so the results are zero and a default Box.
    EXPECT_EQ(Vector3Extensions::GetCenter({}), glm::vec3(0.0f));
    EXPECT_EQ(Vector3Extensions::GetBounds({}), Box{});
}

}  // namespace
