/*
 * Checks bitmaps whose pixels are produced by a painter only when something needs them. The
 * fixture counts painter calls, so a test can tell whether reading, drawing or PaintWaiting
 * triggered the work. Unpainted bitmaps wait in a queue shared by the whole process, which is why
 * the fixture empties it before each test.
 */
#include "engine/render/Bitmap.hpp"

#include <array>
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/SdlRenderDevice.hpp"

namespace engine {
namespace {

using std::chrono::duration;

class PaintedBitmapTest : public ::testing::Test {
protected:
    // Earlier tests in the same process may leave painted bitmaps waiting.
    void SetUp() override {
        // PaintWaiting returns how many bitmaps still wait, so the loop ends once the queue is
        // empty. Leftovers would upset the exact counts below.
        while (Bitmap::PaintWaiting(duration<double>(1.0)) > 0) {
        }
    }

    std::shared_ptr<Bitmap> Counted(int size, Color32 color) {
        // The painter captures the fixture by pointer, so these bitmaps must not be painted after
        // the test object is gone.
        return Bitmap::Painted(size, size, [this, color](Bitmap& into) {
            ++paints;
            into.Fill(color);
        });
    }

    int paints = 0;
};

TEST_F(PaintedBitmapTest, PaintsOnceOnFirstUseOfItsPixels) {
    const auto bitmap = Counted(4, Color32(255, 0, 0));
    EXPECT_EQ(bitmap->width(), 4);
    EXPECT_EQ(bitmap->height(), 4);
    EXPECT_FALSE(bitmap->painted());
    EXPECT_EQ(paints, 0) << "its size is known without painting";

    EXPECT_EQ(bitmap->Pixel(1, 2), Color32(255, 0, 0));
    EXPECT_TRUE(bitmap->painted());
    EXPECT_EQ(bitmap->pixels().size(), 16u);
    bitmap->SetPixel(0, 0, Color32(0, 0, 255));
    EXPECT_EQ(bitmap->Pixel(0, 0), Color32(0, 0, 255)) << "a later write is not painted over";
    EXPECT_EQ(paints, 1);
}

TEST_F(PaintedBitmapTest, APainterOfTheWrongSizeStillLeavesThePromisedPixels) {
    // The painter shrinks the 3 by 2 bitmap to one pixel. Afterwards there are 6 again: the first
    // keeps its colour and the missing five are transparent.
    const auto bitmap =
        Bitmap::Painted(3, 2, [](Bitmap& into) { into.pixels().assign(1, Color32(9, 9, 9)); });
    EXPECT_EQ(bitmap->pixels().size(), 6u);
    EXPECT_EQ(bitmap->Pixel(0, 0), Color32(9, 9, 9));
    EXPECT_EQ(bitmap->Pixel(2, 1), Color32(0, 0, 0, 0));
}

TEST_F(PaintedBitmapTest, TheNullDeviceDrawsWithoutPaintingAndTheSdlDevicePaintsToUpload) {
    const auto bitmap = Counted(8, Color32(0, 255, 0));
    const std::array<Vertex, 3> triangle{Vertex{{0, 0}, Color32(255, 255, 255), {0, 1}},
                                         Vertex{{8, 0}, Color32(255, 255, 255), {1, 1}},
                                         Vertex{{8, 8}, Color32(255, 255, 255), {1, 0}}};
    const std::array<int, 3> indices{0, 1, 2};

    NullRenderDevice headless({8, 8});
    headless.BeginFrame(Color::Black());
    headless.DrawTriangles(bitmap, triangle, indices);
    headless.EndFrame();
    EXPECT_EQ(paints, 0);

    auto window = SdlRenderDevice::Offscreen({8, 8});
    // Stops here when no offscreen device could be made, before the pointer is used.
    ASSERT_NE(window, nullptr);
    window->BeginFrame(Color::Black());
    window->DrawTriangles(bitmap, triangle, indices);
    window->EndFrame();
    EXPECT_EQ(paints, 1);
}

TEST_F(PaintedBitmapTest, WaitingBitmapsArePaintedOldestFirstWithinTheBudget) {
    const auto first = Counted(2, Color32(1, 1, 1));
    const auto second = Counted(2, Color32(2, 2, 2));
    // Not const, unlike its neighbours, so that the only reference can be dropped while it still
    // waits.
    auto unused = Counted(2, Color32(3, 3, 3));
    const auto used = Counted(2, Color32(4, 4, 4));
    used->Paint();
    unused.reset();
    EXPECT_EQ(Bitmap::waitingCount(), 2u) << "neither a painted nor a dropped bitmap waits";

    // The result is what remains: of two waiting, the older is painted and one is left.
    EXPECT_EQ(Bitmap::PaintWaiting(duration<double>(0.0)), 1u) << "one at least, even without budget";
    EXPECT_TRUE(first->painted());
    EXPECT_FALSE(second->painted());
    EXPECT_EQ(Bitmap::PaintWaiting(duration<double>(1.0)), 0u);
    EXPECT_TRUE(second->painted());
    // The explicit Paint plus the two from the queue; the dropped bitmap's painter never ran.
    EXPECT_EQ(paints, 3);
}

}  // namespace
}  // namespace engine
