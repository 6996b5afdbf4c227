/*
 * Checks how DrawTriangles treats malformed index lists, on a device that records its calls.
 */
#include "engine/render/NullRenderDevice.hpp"

#include <array>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RenderDevice, DropsATriangleListThatNamesAMissingVertex) {
    NullRenderDevice device;
    device.BeginFrame(Color::Black());
    const std::array<Vertex, 3> vertices{};
    // Index 3 is one past the last of the three vertices. The first triangle is valid, yet the
    // whole call is dropped, not trimmed.
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};

    device.DrawTriangles(nullptr, vertices, indices);

    EXPECT_TRUE(device.calls().empty());
    EXPECT_EQ(device.frameStats().drawCalls, 0);
}

TEST(RenderDevice, IgnoresTrailingIndicesThatMakeNoWholeTriangle) {
    NullRenderDevice device;
    device.BeginFrame(Color::Black());
    const std::array<Vertex, 3> vertices{};
    // Five indices hold one whole triangle (5 / 3 = 1), so the last two are left out of the
    // recorded call.
    const std::array<int, 5> indices{0, 1, 2, 0, 1};

    device.DrawTriangles(nullptr, vertices, indices);

    ASSERT_EQ(device.calls().size(), 1u);
    EXPECT_EQ(device.calls()[0].indices.size(), 3u);
    EXPECT_EQ(device.frameStats().triangles, 1);
}

}  // namespace
}  // namespace engine
