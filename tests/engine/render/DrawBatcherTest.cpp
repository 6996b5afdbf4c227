/*
 * Feeds quads to a DrawBatcher and reads the draw calls that NullRenderDevice recorded. Each test
 * puts the batcher in an inner block, so it is destroyed, and its last batch handed over, before
 * the calls are checked.
 */
#include "engine/render/DrawBatcher.hpp"

#include <gtest/gtest.h>

#include "engine/render/NullRenderDevice.hpp"

namespace engine {
namespace {

Vertex At(float x, float y) {
    return {{x, y}, Color32(), {0, 0}};
}

class DrawBatcherTest : public ::testing::Test {
protected:
    void Quad(DrawBatcher& batcher, const std::shared_ptr<const Bitmap>& texture, float x) {
        batcher.AddQuad(texture, At(x, 0), At(x + 1, 0), At(x + 1, 1), At(x, 1));
    }

    NullRenderDevice device{{100, 100}};
    // Two bitmaps of equal size still count as different textures, since shared pointers compare
    // by address.
    std::shared_ptr<const Bitmap> first = std::make_shared<Bitmap>(1, 1);
    std::shared_ptr<const Bitmap> second = std::make_shared<Bitmap>(1, 1);
};

TEST_F(DrawBatcherTest, JoinsQuadsOfOneTextureAndSplitsOnATextureOrClipChange) {
    device.BeginFrame(Color::Black());
    {
        DrawBatcher batcher(device);
        Quad(batcher, first, 0);
        Quad(batcher, first, 2);
        Quad(batcher, second, 4);
        batcher.SetClip(Rect(0, 0, 10, 10));
        Quad(batcher, second, 6);
    }
    ASSERT_EQ(device.calls().size(), 3u);
    EXPECT_EQ(device.calls()[0].texture, first);
    // Each quad is split along the diagonal from corner 1 to corner 3; the second quad's indices
    // are the same pattern plus 4.
    EXPECT_EQ(device.calls()[0].indices, (std::vector<int>{0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7}));
    EXPECT_EQ(device.calls()[1].texture, second);
    EXPECT_EQ(device.calls()[1].clip, std::nullopt);
    EXPECT_EQ(device.calls()[2].clip, Rect(0, 0, 10, 10));
}

TEST_F(DrawBatcherTest, ScalesScreenPixelsOntoALargerOutput) {
    device.BeginFrame(Color::Black());
    {
        DrawBatcher batcher(device);
        batcher.outputScale({2.0f, 3.0f});
        batcher.SetClip(Rect(1, 1, 2, 2));
        Quad(batcher, nullptr, 1);
    }
    ASSERT_EQ(device.calls().size(), 1u);
    // Corner 2 of the quad is (2, 1), which scales by (2, 3) to (4, 3). The clip's position and
    // size scale alike, from (1, 1, 2, 2) to (2, 3, 4, 6).
    EXPECT_EQ(device.calls()[0].vertices[2].position, glm::vec2(4.0f, 3.0f));
    EXPECT_EQ(device.calls()[0].clip, Rect(2, 3, 4, 6));
}

}  // namespace
}  // namespace engine
