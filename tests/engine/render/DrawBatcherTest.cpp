/*
 * Checks how quads become draw calls, by reading back the calls that a recording device keeps.
 * With the first fixture's device, quads arrive as given, joined by texture and clip and scaled to
 * the output; with the second one's, upright quads are moved to whole pixels and resized textures
 * come from the device's picture cache. A test begins a frame, feeds a batcher in an inner scope
 * and looks at the calls after that scope has closed, because the batcher's end is what sends the
 * last batch out.
 */
#include "engine/render/DrawBatcher.hpp"

#include <gtest/gtest.h>
#include <glm/common.hpp>

#include "engine/render/NullRenderDevice.hpp"
#include "tests/engine/render/SoftwareLikeDevice.hpp"

namespace engine {
namespace {

Vertex At(float x, float y) {
    return {{x, y}, Color32(), {0, 0}};
}

class DrawBatcherTest : public ::testing::Test {
protected:
    // One pixel wide and high, corners in the order bottom-left, bottom-right, top-right,
    // top-left; the expected indices below rely on that order.
    void Quad(DrawBatcher& batcher, const std::shared_ptr<const Bitmap>& texture, float x) {
        batcher.AddQuad(texture, At(x, 0), At(x + 1, 0), At(x + 1, 1), At(x, 1));
    }

    NullRenderDevice device{{100, 100}};
    // Both bitmaps have the same size and content, so only their identity can tell them apart.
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
        // The quads on either side of this line share a texture, so the clip alone has to split
        // them.
        batcher.SetClip(Rect(0, 0, 10, 10));
        Quad(batcher, second, 6);
    }
    ASSERT_EQ(device.calls().size(), 3u);
    EXPECT_EQ(device.calls()[0].texture, first);
    // A quad adds four vertices and the indices 0 1 3 and 1 2 3, counted from its own first
    // vertex. The second quad starts at vertex 4, which gives 4 5 7 and 5 6 7.
    EXPECT_EQ(device.calls()[0].indices, (std::vector<int>{0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7}));
    EXPECT_EQ(device.calls()[1].texture, second);
    // This quad was added before the clip was set, so its call must keep the old state although it
    // was still pending at the change.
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
    // Vertex 2 is the top-right corner at (2, 1), which becomes (2 * 2, 1 * 3).
    EXPECT_EQ(device.calls()[0].vertices[2].position, glm::vec2(4.0f, 3.0f));
    // The clip is scaled like the vertices, each number by its own axis: 1 * 2, 1 * 3, 2 * 2, 2 *
    // 3.
    EXPECT_EQ(device.calls()[0].clip, Rect(2, 3, 4, 6));
}

// Where a software renderer would blit or fill a quad, and with what.
class UnscaledDrawingTest : public ::testing::Test {
protected:
    static Vertex Corner(float x, float y, glm::vec2 uv, Color32 color = Color32()) {
        return {{x, y}, color, uv};
    }
    // A quad from (x, y) of the given size, showing the texture from uv0 (top-left) to uv1 (bottom-right).
    void Quad(DrawBatcher& batcher, const std::shared_ptr<const Bitmap>& texture, glm::vec2 at,
              glm::vec2 size, glm::vec2 uv0 = {0, 0}, glm::vec2 uv1 = {1, 1}) {
        // Screen y runs up while v runs down the bitmap, so the bottom corners take uv1.y and the
        // top ones uv0.y.
        batcher.AddQuad(texture, Corner(at.x, at.y, {uv0.x, uv1.y}), Corner(at.x + size.x, at.y, uv1),
                        Corner(at.x + size.x, at.y + size.y, {uv1.x, uv0.y}),
                        Corner(at.x, at.y + size.y, uv0));
    }
    static glm::vec2 Min(const SoftwareLikeDevice::DrawCall& call) {
        // Starts from a real vertex, not from zero, so the call must have at least one.
        glm::vec2 lo = call.vertices.front().position;
        for (const Vertex& vertex : call.vertices) {
            lo = glm::min(lo, vertex.position);
        }
        return lo;
    }
    static glm::vec2 Max(const SoftwareLikeDevice::DrawCall& call) {
        glm::vec2 hi = call.vertices.front().position;
        for (const Vertex& vertex : call.vertices) {
            hi = glm::max(hi, vertex.position);
        }
        return hi;
    }

    SoftwareLikeDevice device{{100, 100}};
    std::shared_ptr<Bitmap> texture = std::make_shared<Bitmap>(8, 8, Color32(10, 20, 30));
};

TEST_F(UnscaledDrawingTest, ACopyLandsOnTheWholePixelsTheRendererWouldCut) {
    device.BeginFrame(Color::Black());
    {
        DrawBatcher batcher(device);
        // The top edge at 28.3 lies 71.7 below the top of the output, which is cut to 71; counted
        // from the bottom that is 29, and 8 less is 21.
        Quad(batcher, texture, {10.6f, 20.3f}, {8.0f, 8.0f});
        Quad(batcher, nullptr, {30.5f, 40.5f}, {5.9f, 5.9f});
    }
    ASSERT_EQ(device.calls().size(), 2u);
    EXPECT_TRUE(device.AllOnWholePixels());
    // Cut down from the top-left: the left edge at 10, the top at 100 - 71.
    EXPECT_EQ(Min(device.calls()[0]), glm::vec2(10.0f, 21.0f));
    EXPECT_EQ(Max(device.calls()[0]), glm::vec2(18.0f, 29.0f));
    EXPECT_EQ(device.calls()[0].texture, texture) << "the same size: copied as it is";
    // The size 5.9 is cut to 5 and the left edge to 30. The top edge at 46.4 lies 53.6 from the
    // top, cut to 53, so the quad spans 42 to 47.
    EXPECT_EQ(Min(device.calls()[1]), glm::vec2(30.0f, 42.0f));
    EXPECT_EQ(Max(device.calls()[1]), glm::vec2(35.0f, 47.0f));
}

TEST_F(UnscaledDrawingTest, AScaledOrMirroredTextureIsResampledOnceToItsSize) {
    auto checker = std::make_shared<Bitmap>(2, 1);
    checker->SetPixel(0, 0, Color32(255, 0, 0));
    checker->SetPixel(1, 0, Color32(0, 0, 255));
    for (int frame = 0; frame < 2; ++frame) {
        device.BeginFrame(Color::Black());
        // Gone at the end of each pass, so a frame's quad is handed over before the next frame
        // begins.
        DrawBatcher batcher(device);
        // Mirrored: red on the right.
        Quad(batcher, checker, {0.0f, 0.0f}, {20.0f, 10.0f}, {1, 0}, {0, 1});
    }
    ASSERT_EQ(device.calls().size(), 1u);
    const auto& call = device.calls().front();
    ASSERT_NE(call.texture, checker);
    EXPECT_EQ(device.pictures().paints(), 1u) << "the second frame finds the first one's picture";
    EXPECT_EQ(call.texture->Pixel(0, 5), Color32(0, 0, 255));
    EXPECT_EQ(call.texture->Pixel(19, 5), Color32(255, 0, 0));
    EXPECT_EQ(Max(call) - Min(call), glm::vec2(20.0f, 10.0f));
    // The mirroring is already in the picture, so the top-right corner has the larger u again. The
    // picture fills only a corner of its cell: in a cell 32 wide, u ends at 20 / 32 = 0.625.
    EXPECT_EQ(call.vertices[2].uv, glm::vec2(20.0f, 0.0f) / static_cast<float>(call.texture->width()));
}

TEST_F(UnscaledDrawingTest, ATurnedQuadIsLeftToTheRenderer) {
    device.BeginFrame(Color::Black());
    {
        DrawBatcher batcher(device);
        // A square standing on its corner. Its corners are whole numbers already, so the untouched
        // texture and the paint count are what show that nothing was resampled.
        batcher.AddQuad(texture, Corner(10, 0, {0, 1}), Corner(20, 10, {1, 1}), Corner(10, 20, {1, 0}),
                        Corner(0, 10, {0, 0}));
    }
    ASSERT_EQ(device.calls().size(), 1u);
    EXPECT_EQ(device.calls()[0].texture, texture);
    EXPECT_EQ(device.calls()[0].vertices[1].position, glm::vec2(20.0f, 10.0f));
    EXPECT_EQ(device.pictures().paints(), 0u);
}

}  // namespace
}  // namespace engine
