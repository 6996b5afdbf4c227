/*
 * Checks which cell the cache gives a picture, and when it paints, finds again or paints over one.
 * Pictures are asked for through the fixture's Get, whose painter writes the key's number as red,
 * so a pixel tells whose picture a cell holds. BeginFrame decides what may be replaced: pictures
 * shown in the current frame must stay, older ones may go.
 */
#include "engine/render/PictureCache.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    static PictureCache::Key KeyOf(int value) {
        PictureCache::Key key;
        key.values[0] = value;
        return key;
    }
    // A picture of one colour that tells keys apart.
    PictureCache::Picture Get(int value, glm::ivec2 size, Color32 drawnAs = Color32(255, 255, 255)) {
        // The painter runs only when the cache has no such picture, which is what the paint counts
        // measure.
        return cache.Get(KeyOf(value), size, drawnAs, [value](Bitmap& cell, const PixelRect& rect) {
            for (int y = rect.y0; y < rect.y1; ++y) {
                for (int x = rect.x0; x < rect.x1; ++x) {
                    // Red holds one byte, so a key such as 1000 wraps to 232; only keys up to 255
                    // can be told apart by it.
                    cell.SetPixel(x, y, Color32(static_cast<std::uint8_t>(value), 0, 0));
                }
            }
        });
    }
    // The most cells of 256 pixels a size class keeps.
    static std::size_t Bound256() { return PictureCache::kClassBytes / (256 * 256 * 4); }

    PictureCache cache;
};

TEST_F(PictureCacheTest, PaintsAPictureOnceIntoTheCornerOfACellThatFitsIt) {
    const PictureCache::Picture first = Get(1, {20, 9});
    cache.BeginFrame();
    const PictureCache::Picture again = Get(1, {20, 9});

    EXPECT_EQ(cache.paints(), 1u);
    EXPECT_EQ(again.cell, first.cell);
    EXPECT_EQ(first.cell->width(), 32) << "the power of two that fits";
    EXPECT_EQ(first.rect, (PixelRect{0, 0, 20, 9}));
    // The last pixel of a 20 by 9 picture, so the painter was given the full rectangle.
    EXPECT_EQ(first.cell->Pixel(19, 8).r, 1);
    EXPECT_EQ(first.cell->lastChange(), (PixelRect{0, 0, 20, 9})) << "only the picture is uploaded again";
}

TEST_F(PictureCacheTest, ASizeThatAnimatesPaintsOverItsOldestPicturesWithinTheBound) {
    // One new size in every frame, as a growing ring asks.
    for (int frame = 0; frame < 200; ++frame) {
        cache.BeginFrame();
        // Each frame asks for a new key, so each one paints. Once the class is full, the new frame
        // is what allows an older picture's cell to be taken.
        Get(frame, {200, 200});
    }
    EXPECT_EQ(cache.cellCount(), Bound256());
    EXPECT_EQ(cache.paints(), 200u);

    // A pulse over fewer sizes than the bound finds all of them again.
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int size = 0; size < 10; ++size) {
            cache.BeginFrame();
            // The sizes 180 to 189 all need a cell of 256. The first cycle paints ten pictures and
            // the other two find them, so the count goes from 200 to 210.
            Get(1000 + size, {180 + size, 180 + size});
        }
    }
    EXPECT_EQ(cache.paints(), 210u);
    EXPECT_EQ(cache.cellCount(), Bound256());
}

TEST_F(PictureCacheTest, OnceAllTogetherHoldTheTotalNoClassGrowsPastItsFirstCell) {
    // Two of the largest cells, drawn two ways, fill the total.
    Get(1, {1100, 1100});
    Get(2, {1100, 1100}, Color32(255, 0, 0));
    ASSERT_GE(cache.bytes(), PictureCache::kTotalBytes);
    cache.BeginFrame();
    // This size belongs to a class that has no cell yet, and it gets one although the total is
    // already reached. The loop below must then make do with that cell.
    Get(3, {300, 300});
    const std::size_t cells = cache.cellCount();
    for (int i = 0; i < 5; ++i) {
        cache.BeginFrame();
        Get(4 + i, {300, 300});
    }
    EXPECT_EQ(cache.cellCount(), cells) << "painted over its one cell";
}

TEST_F(PictureCacheTest, AFrameKeepsEveryPictureItShowsPastTheBound) {
    // No frame is begun in this test, so all these pictures count as shown together and none may
    // be painted over.
    const std::size_t count = Bound256() + 3;
    std::vector<PictureCache::Picture> shown;
    for (std::size_t i = 0; i < count; ++i) {
        shown.push_back(Get(static_cast<int>(i) + 1, {200, 200}));
    }
    EXPECT_EQ(cache.cellCount(), count);
    EXPECT_EQ(shown.front().cell->Pixel(0, 0).r, 1) << "the first picture is still there";
    EXPECT_NE(shown.front().cell, shown.back().cell);
}

TEST_F(PictureCacheTest, APictureDrawnAnotherWayHasACellOfItsOwn) {
    const auto plain = Get(1, {10, 10});
    const auto tinted = Get(1, {10, 10}, Color32(255, 0, 0));
    const auto faded = Get(1, {10, 10}, Color32(255, 255, 255, 100));
    EXPECT_NE(plain.cell, tinted.cell);
    EXPECT_NE(plain.cell, faded.cell);
    EXPECT_NE(tinted.cell, faded.cell);
    // Plain, tinted and translucent are three ways of drawing; blue finds the cell that red made.
    EXPECT_EQ(Get(1, {10, 10}, Color32(0, 0, 255)).cell, tinted.cell) << "any tint is drawn the same way";
}

TEST_F(PictureCacheTest, MakesNoPictureThatIsEmptyOrLargerThanTheLargestCell) {
    EXPECT_FALSE(Get(1, {0, 10}));
    EXPECT_FALSE(Get(2, {PictureCache::kMaxCell + 1, 10}));
    EXPECT_EQ(cache.paints(), 0u);
}

}  // namespace
}  // namespace engine
